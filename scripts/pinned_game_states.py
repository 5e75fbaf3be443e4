#!/usr/bin/env python3
"""Plays a fixed script of whole games (every lock opened, the end sign with
each of its four messages, restarts, play going on after them) through the
headless driver with seed 1, and compares every state line with the one
pinned beside the script. A mismatch names the first state line that differs,
the script line that asked for it, and the first field that differs.

Fields compare as JSON values, keys in any order; the "selection" key is left
out, as in pinned_game_hash.py.

  pinned_game_states.py --binary build/vortamel --movie build/vortamel.swf
  pinned_game_states.py --binary build/vortamel --write   # pin what plays now
"""
import argparse
import json
import os
import sys

from pinned_game_hash import played_states

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "data")
SCRIPT = os.path.join(DATA, "pinned_whole_games.txt")
STATES = os.path.join(DATA, "pinned_whole_games.states")
SEED = 1
IGNORED_KEYS = ("selection",)


def without_ignored(state):
    for key in IGNORED_KEYS:
        state.pop(key, None)
    return state


def first_difference(found, expected, path=""):
    """(path, found, expected) of the first value that differs, or None."""
    if isinstance(found, dict) and isinstance(expected, dict):
        for key in expected:
            if key not in found:
                return (path + "." + key, "missing", expected[key])
            difference = first_difference(found[key], expected[key], path + "." + key)
            if difference:
                return difference
        for key in found:
            if key not in expected:
                return (path + "." + key, found[key], "missing")
        return None
    if isinstance(found, list) and isinstance(expected, list):
        for index, (a, b) in enumerate(zip(found, expected)):
            difference = first_difference(a, b, "%s[%d]" % (path, index))
            if difference:
                return difference
        if len(found) != len(expected):
            return (path + ".length", len(found), len(expected))
        return None
    # 1 and 1.0 are the same number; True is not 1.
    if type(found) is bool or type(expected) is bool:
        same = found is expected
    else:
        same = found == expected
    return None if same else (path or ".", found, expected)


def state_commands(script_lines):
    """For each `state` of the script: its line number and the command before it."""
    places = []
    previous = "(the start)"
    for number, line in enumerate(script_lines, start=1):
        words = line.split()
        if not words or words[0].startswith("#"):
            continue
        if words == ["state"]:
            places.append((number, previous))
        else:
            previous = line.strip()
    return places


def compare(lines, expected_lines, places):
    """Messages for the first difference; empty when the games played the same."""
    for index, (line, expected_line) in enumerate(zip(lines, expected_lines)):
        found = without_ignored(json.loads(line))
        expected = without_ignored(json.loads(expected_line))
        difference = first_difference(found, expected)
        if difference:
            path, value, pinned = difference
            number, command = places[index] if index < len(places) else (0, "the script's end")
            return ["state line %d differs (script line %d, after `%s`):" % (index + 1, number, command),
                    "  %s is %s, pinned %s" % (path[1:] or "the line", json.dumps(value, ensure_ascii=False),
                                               json.dumps(pinned, ensure_ascii=False))]
    if len(lines) != len(expected_lines):
        return ["%d state lines, %d pinned (the script asks for %d)"
                % (len(lines), len(expected_lines), len(places))]
    return []


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--binary", required=True)
    parser.add_argument("--movie")
    parser.add_argument("--states", help="compare this file of state lines instead of playing")
    parser.add_argument("--write", action="store_true",
                        help="pin the states that play now (after a deliberate change of play)")
    args = parser.parse_args()

    with open(SCRIPT, encoding="utf-8") as f:
        script_lines = f.read().splitlines()
    places = state_commands(script_lines)

    if args.states:
        with open(args.states, encoding="utf-8") as f:
            lines = f.read().splitlines()
    else:
        lines = played_states(args.binary, args.movie, SCRIPT, SEED)
        if lines is None:
            return 1

    if args.write:
        if len(lines) != len(places):
            print("%d state lines for the script's %d `state` commands" % (len(lines), len(places)))
            return 1
        with open(STATES, "w", encoding="utf-8") as f:
            f.write("\n".join(lines) + "\n")
        print("pinned %d states in %s" % (len(lines), STATES))
        return 0

    with open(STATES, encoding="utf-8") as f:
        expected_lines = f.read().splitlines()
    problems = compare(lines, expected_lines, places)
    for problem in problems:
        print(problem)
    if problems:
        return 1
    print("same games over %d states" % len(lines))
    return 0


if __name__ == "__main__":
    sys.exit(main())
