#!/usr/bin/env python3
"""Runs build/vortamel --headless with file names and option values that
hold control characters, and checks that every message shows them escaped
(so that nothing reaches the terminal raw), that a shot's name holding a
NUL is a bad line that writes nothing, and the exit status.

  headless_names.py --binary build/vortamel --movie build/vortamel.swf
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile

# What a terminal would act on: C0 but the newline ending a message, DEL,
# C1, and the bidirectional embeddings, overrides and isolates.
RAW = re.compile("[\x00-\x09\x0b-\x1f\x7f\x80-\x9f\u202a-\u202e\u2066-\u2069]")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--binary", required=True)
    parser.add_argument("--movie", required=True)
    args = parser.parse_args()

    work = tempfile.mkdtemp(prefix="vortamel_headless_names_")
    odd_movie = os.path.join(work, "m\u2066\x1b[1m.swf")
    with open(odd_movie, "wb") as f:
        f.write(b"FWS\x0b not a movie at all")
    # The name a NUL would cut a shot's name down to.
    cut = os.path.join(work, "out")

    # name, options, script, exit status, what stderr says (a regex), a
    # file that must not be written
    cases = [
        ("--seed with an escape", ["--seed", "1\x1b[2J"], "", 2,
         r"vortamel: --seed needs .*, not '1\\x1b\[2J'\n.*\n", None),
        ("--seed with a bidi override", ["--seed=\u202e7"], "", 2,
         r"vortamel: --seed needs .*, not '\\u202e7'\n.*\n", None),
        ("--movie missing, with a bell and an escape",
         ["--movie", os.path.join(work, "no\x1b]0;x\x07.swf")], "state\n", 1,
         r"vortamel: cannot read the movie .*/no\\x1b]0;x\\x07\.swf: no such file\n", None),
        ("--movie not a movie, with a bidi isolate", ["--movie", odd_movie], "state\n", 1,
         r"vortamel: .*/m\\u2066\\x1b\[1m\.swf is not a movie this player can play: .*\n", None),
        ("shot into a missing folder", [],
         "tick\nshot " + os.path.join(work, "none\x1b[31m\u202e", "out.png") + "\n", 1,
         r"line 2: cannot write the shot '.*/none\\x1b\[31m\\u202e/out\.png': "
         r"No such file or directory\n", None),
        ("shot with a NUL", [], "tick\nshot " + cut + "\0.png\n", 2,
         r"line 2: FILE must be a name without a NUL, not '.*/out\\x00\.png'\n", cut),
        ("shot with a NUL before a missing folder", [],
         "shot " + cut + "\0/none/x.png 2\n", 2,
         r"line 1: FILE must be a name without a NUL, not '.*/out\\x00/none/x\.png'\n", cut),
    ]
    failures = 0
    for name, options, script, status, message, unwritten in cases:
        command = [args.binary, "--headless", "--movie", args.movie] + options
        if "--movie" in options:
            command = [args.binary, "--headless"] + options
        process = subprocess.run(command, input=script.encode(), stdout=subprocess.DEVNULL,
                                 stderr=subprocess.PIPE, timeout=60)
        err = process.stderr.decode("utf-8", "replace")
        problems = []
        if process.returncode != status:
            problems.append(f"exit {process.returncode} (want {status})")
        if not re.fullmatch(message, err, re.DOTALL):
            problems.append("not the message wanted")
        if RAW.search(err.rstrip("\n")):
            problems.append("a control character shown raw")
        if unwritten and os.path.exists(unwritten):
            problems.append(f"{unwritten} written")
            os.remove(unwritten)
        if problems:
            print(f"FAIL {name}: {', '.join(problems)}; stderr {err!r}")
            failures += 1
        else:
            print(f"ok   {name}: exit {process.returncode}, {err.strip()!r}")
    shutil.rmtree(work)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
