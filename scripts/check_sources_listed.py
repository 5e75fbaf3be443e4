#!/usr/bin/env python3
"""Checks that every C++ source of the tree is named in a CMakeLists.txt of
its folder or of a folder above it: targets list their sources one by one,
so a new file that no list names would silently never be built or run.

  check_sources_listed.py [ROOT]
"""
import fnmatch
import os
import re
import subprocess
import sys


def tracked(pattern):
    """The tree's files whose name matches `pattern` ("*.cpp"), as git knows
    them; outside a git checkout, every such file but those of the build
    folders (build, build-*)."""
    try:
        return subprocess.check_output(["git", "ls-files", pattern], text=True,
                                       stderr=subprocess.DEVNULL).split()
    except (OSError, subprocess.CalledProcessError):
        found = []
        for folder, dirs, names in os.walk("."):
            dirs[:] = [d for d in dirs if not (d.startswith(".") or d == "build" or d.startswith("build-"))]
            found += [os.path.normpath(os.path.join(folder, n)) for n in names
                      if fnmatch.fnmatch(n, pattern)]
        return found


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    os.chdir(root)
    files = tracked("*.cpp")
    lists = {}
    for path in tracked("*CMakeLists.txt"):
        with open(path, encoding="utf-8") as f:
            lists[os.path.dirname(path)] = f.read()
    unlisted = []
    for source in files:
        folder = os.path.dirname(source)
        listed = False
        while True:
            if folder in lists:
                name = os.path.relpath(source, folder) if folder else source
                if re.search(r"(^|[\s(])" + re.escape(name) + r"($|[\s)])", lists[folder]):
                    listed = True
                    break
            if not folder:
                break
            folder = os.path.dirname(folder)
        if not listed:
            unlisted.append(source)
    if unlisted:
        print("sources that no CMakeLists.txt names:\n  " + "\n  ".join(unlisted))
        return 1
    print("every source of %d is listed" % len(files))
    return 0


if __name__ == "__main__":
    sys.exit(main())
