#!/usr/bin/env python3
"""Runs build/vortamel --headless as a user would and checks how it fails
where it cannot read its script or write its state lines: the exit status
and the one line it writes on stderr, naming the script's line.

  headless_errors.py --binary build/vortamel --movie build/vortamel.swf
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile

# Ticks between the states, so that a reader that goes away early is gone
# before the last of them.
STATES = "tick\nstate\ntick 300\nstate\ntick 300\nstate\n"


def run(binary, movie, script_path, stdout, close_stdout=False):
    process = subprocess.Popen(
        [binary, "--headless", "--seed", "1", "--movie", movie, script_path],
        stdout=stdout,
        stderr=subprocess.PIPE,
    )
    if close_stdout:
        process.stdout.close()  # the reader goes away before any state is written
    err = process.stderr.read().decode("utf-8", "replace")
    return process.wait(), err


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--binary", required=True)
    parser.add_argument("--movie", required=True)
    args = parser.parse_args()

    work = tempfile.mkdtemp(prefix="vortamel_headless_errors_")
    script = os.path.join(work, "states.txt")
    with open(script, "w") as f:
        f.write(STATES)
    empty_folder = os.path.join(work, "folder")
    os.mkdir(empty_folder)

    # name, script, where stdout goes, exit status, the whole of stderr
    cases = [
        ("a folder as SCRIPT", empty_folder, "null", 2,
         r"line 1: cannot read the script: Is a directory\n"),
        ("no such SCRIPT", os.path.join(work, "missing.txt"), "null", 2,
         r"vortamel: cannot read the script .*missing\.txt: No such file or directory\n"),
        ("standard output full", script, "full", 1,
         r"line 2: cannot write the state: No space left on device\n"),
        ("standard output closed", script, "closed", 1,
         r"line \d: cannot write the state: Broken pipe\n"),
        ("all written", script, "null", 0, r""),
    ]
    failures = 0
    for name, script_path, target, status, message in cases:
        if target == "full":
            with open("/dev/full", "w") as full:
                got_status, err = run(args.binary, args.movie, script_path, full)
        elif target == "closed":
            got_status, err = run(args.binary, args.movie, script_path, subprocess.PIPE, True)
        else:
            got_status, err = run(args.binary, args.movie, script_path, subprocess.DEVNULL)
        if got_status != status or not re.fullmatch(message, err):
            print(f"FAIL {name}: exit {got_status} (want {status}), stderr {err!r}")
            failures += 1
        else:
            print(f"ok   {name}: exit {got_status}, {err.strip()!r}")
    shutil.rmtree(work)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
