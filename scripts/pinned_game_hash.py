#!/usr/bin/env python3
"""Plays a fixed script of a whole game (taps, drags, ticks, a `state` after
each step) through the headless driver with seed 1, and checks the hash of
every state line against the value pinned below. Any change of behaviour
across compilers, library versions or refactorings shows up here.

The hash is taken over a canonical form of each line (keys sorted, no
spaces) without the "selection" key, so that the selected text may be
reported beside the state without moving the pin.

  pinned_game_hash.py --binary build/vortamel --movie build/vortamel.swf
  pinned_game_hash.py --binary build/vortamel --print   # the hash only
"""
import argparse
import hashlib
import json
import os
import subprocess
import sys

PINNED = "a79cb13bcfdc30cdc307aebe6531400a20a54069eccc6e0603d0ff8d12a58c3e"
SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "data", "pinned_game.txt")
IGNORED_KEYS = ("selection",)


def canonical_hash(lines):
    digest = hashlib.sha256()
    for line in lines:
        state = json.loads(line)
        for key in IGNORED_KEYS:
            state.pop(key, None)
        digest.update(json.dumps(state, sort_keys=True, separators=(",", ":"),
                                 ensure_ascii=False).encode("utf-8"))
        digest.update(b"\n")
    return digest.hexdigest()


def played_states(binary, movie, script, seed=1):
    """The state lines of `script` played by the headless driver, or None
    (with the driver's errors shown) when it fails."""
    command = [binary, "--headless", "--seed", str(seed)]
    if movie:
        command += ["--movie", movie]
    command.append(script)
    run = subprocess.run(command, capture_output=True, text=True, timeout=600)
    if run.returncode != 0:
        sys.stderr.write(run.stderr)
        print("the driver exited with %d" % run.returncode)
        return None
    return run.stdout.splitlines()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--binary", required=True)
    parser.add_argument("--movie")
    parser.add_argument("--states", help="hash this file of state lines instead of playing")
    parser.add_argument("--print", action="store_true", help="print the hash and exit")
    args = parser.parse_args()

    if args.states:
        with open(args.states, encoding="utf-8") as f:
            lines = f.read().splitlines()
    else:
        lines = played_states(args.binary, args.movie, SCRIPT)
        if lines is None:
            return 1

    with open(SCRIPT, encoding="utf-8") as f:
        expected_lines = sum(1 for line in f if line.strip() == "state")
    if len(lines) != expected_lines:
        print("%d state lines, expected %d" % (len(lines), expected_lines))
        return 1

    found = canonical_hash(lines)
    if args.print:
        print(found)
        return 0
    if found != PINNED:
        print("the game played differently: hash %s, pinned %s" % (found, PINNED))
        return 1
    print("same game: %s over %d states" % (found, len(lines)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
