#!/usr/bin/env python3
"""Runs build/vortamel --headless and build/swfdump with their address space
capped just above what a small movie needs, on work that needs more, and
checks that running out of memory is told in one line naming the stage of
the work, with exit status 1: never an abort.

  out_of_memory.py --vortamel build/vortamel --swfdump build/swfdump
"""
import argparse
import os
import re
import resource
import shutil
import struct
import subprocess
import sys
import tempfile

MB = 1 << 20
# Room above what the small movie needs: less than what each case asks for.
HEADROOM = 16 * MB
BIG_FILE = 24 * MB


def bits(value, width):
    return format(value & ((1 << width) - 1), f"0{width}b")


def movie(side_px, tags=b""):
    """An uncompressed movie of one empty frame on a square stage, with
    `tags` before it."""
    nbits = 16
    rect = bits(nbits, 5) + "".join(bits(v, nbits) for v in (0, side_px * 20, 0, side_px * 20))
    rect += "0" * (-len(rect) % 8)
    body = int(rect, 2).to_bytes(len(rect) // 8, "big")
    body += struct.pack("<HH", 24 << 8, 1)  # 24 fps, one frame
    body += tags + struct.pack("<H", 1 << 6) + struct.pack("<H", 0)  # ShowFrame, End
    return b"FWS" + bytes([10]) + struct.pack("<I", 8 + len(body)) + body


def unknown_tag(length):
    """A tag of a code no one knows, holding `length` bytes."""
    return struct.pack("<HI", (1000 << 6) | 0x3F, length) + bytes(length)


def run(command, cap, script=""):
    def limit():
        if cap is not None:
            resource.setrlimit(resource.RLIMIT_AS, (cap, cap))

    process = subprocess.run(command, input=script.encode(), stdout=subprocess.DEVNULL,
                             stderr=subprocess.PIPE, preexec_fn=limit, timeout=60)
    return process.returncode, process.stderr.decode("utf-8", "replace")


def least_cap(command, script):
    """The smallest address space, to 4 MB, in which `command` does its
    work."""
    low, high = 16 * MB, 1040 * MB
    status, err = run(command, high, script)
    if status != 0:
        sys.exit(f"the small run fails even with {high // MB} MB: exit {status}, {err!r}")
    while high - low > 4 * MB:
        middle = (low + high) // 2
        if run(command, middle, script)[0] == 0:
            high = middle
        else:
            low = middle
    return high


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--vortamel", required=True)
    parser.add_argument("--swfdump", required=True)
    args = parser.parse_args()

    work = tempfile.mkdtemp(prefix="vortamel_out_of_memory_")
    small = os.path.join(work, "small.swf")
    with open(small, "wb") as f:
        f.write(movie(256))
    big = os.path.join(work, "big.swf")
    with open(big, "wb") as f:
        f.write(movie(256, unknown_tag(BIG_FILE)))
    shot = os.path.join(work, "shot.png")

    player = [args.vortamel, "--headless", "--movie"]
    player_cap = least_cap(player + [small], f"tick\nshot {shot} 1\n") + HEADROOM
    dump_cap = least_cap([args.swfdump, small], "") + HEADROOM
    print(f"address space: {player_cap // MB} MB for the player, {dump_cap // MB} MB for swfdump")

    # name, command, cap, script, what stderr says (a regex)
    cases = [
        ("the player reads a large file", player + [big], player_cap, "tick\n",
         r"vortamel: out of memory while reading the movie\n"),
        ("the player draws a large shot", player + [small], player_cap,
         f"tick\nshot {shot} 16\n", r"line 2: out of memory while drawing\n"),
        ("swfdump reads a large file", [args.swfdump, big], dump_cap, "",
         r"swfdump: .*big\.swf: out of memory while reading the movie\n"),
    ]
    failures = 0
    for name, command, cap, script, message in cases:
        if os.path.exists(shot):
            os.remove(shot)
        status, err = run(command, cap, script)
        if status != 1 or not re.fullmatch(message, err):
            print(f"FAIL {name}: exit {status} (want 1), stderr {err!r}")
            failures += 1
        elif os.path.exists(shot):
            print(f"FAIL {name}: the shot was written")
            failures += 1
        else:
            print(f"ok   {name}: exit {status}, {err.strip()!r}")
    shutil.rmtree(work)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
