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


def run(binary, movie, script, stdin, stdout, folder):
    """Runs the driver on SCRIPT ("-": standard input). stdin is "null",
    "script" (the states), "closed" or "folder"; stdout is "null", "full" or
    "closed"."""
    command = [binary, "--headless", "--seed", "1", "--movie", movie, script]
    opened = []

    def open_fd(path, flags):
        fd = os.open(path, flags)
        opened.append(fd)
        return fd

    in_fd = subprocess.DEVNULL
    if stdin == "script":
        in_fd = subprocess.PIPE
    elif stdin == "folder":
        in_fd = open_fd(folder, os.O_RDONLY)
    out_fd = subprocess.DEVNULL
    if stdout == "closed":
        out_fd = subprocess.PIPE
    elif stdout == "full":
        out_fd = open_fd("/dev/full", os.O_WRONLY)
    process = subprocess.Popen(
        command,
        stdin=in_fd,
        stdout=out_fd,
        stderr=subprocess.PIPE,
        preexec_fn=(lambda: os.close(0)) if stdin == "closed" else None,
    )
    if stdout == "closed":
        process.stdout.close()  # the reader goes away before any state is written
    if stdin == "script":
        process.stdin.write(STATES.encode())
        process.stdin.close()
    err = process.stderr.read().decode("utf-8", "replace")
    status = process.wait()
    for fd in opened:
        os.close(fd)
    return status, err


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--binary", required=True)
    parser.add_argument("--movie", required=True)
    args = parser.parse_args()

    work = tempfile.mkdtemp(prefix="vortamel_headless_errors_")
    script = os.path.join(work, "states.txt")
    with open(script, "w") as f:
        f.write(STATES)
    folder = os.path.join(work, "folder")
    os.mkdir(folder)

    # name, SCRIPT, standard input, standard output, exit status, all of stderr
    cases = [
        ("a folder as SCRIPT", folder, "null", "null", 2,
         r"line 1: cannot read the script: Is a directory\n"),
        ("no such SCRIPT", os.path.join(work, "missing.txt"), "null", "null", 2,
         r"vortamel: cannot read the script .*missing\.txt: No such file or directory\n"),
        ("standard input closed", "-", "closed", "null", 2,
         r"line 1: cannot read the script: Bad file descriptor\n"),
        ("standard input a folder", "-", "folder", "null", 2,
         r"line 1: cannot read the script: Is a directory\n"),
        ("standard output full", script, "null", "full", 1,
         r"line 2: cannot write the state: No space left on device\n"),
        ("standard output closed", script, "null", "closed", 1,
         r"line \d: cannot write the state: Broken pipe\n"),
        ("all written", script, "null", "null", 0, r""),
        ("all read from standard input", "-", "script", "null", 0, r""),
    ]
    failures = 0
    for name, script_path, stdin, stdout, status, message in cases:
        got_status, err = run(args.binary, args.movie, script_path, stdin, stdout, folder)
        if got_status != status or not re.fullmatch(message, err):
            print(f"FAIL {name}: exit {got_status} (want {status}), stderr {err!r}")
            failures += 1
        else:
            print(f"ok   {name}: exit {got_status}, {err.strip()!r}")
    shutil.rmtree(work)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
