#!/usr/bin/env python3
"""Checks that every ctest case of a build folder has a TIMEOUT, so that a
test that loops or waits fails instead of hanging the run.

  check_tests_timed.py --ctest ctest --build build
"""
import argparse
import json
import subprocess
import sys


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--ctest", required=True)
    parser.add_argument("--build", required=True)
    args = parser.parse_args()

    run = subprocess.run([args.ctest, "--show-only=json-v1", "--test-dir", args.build],
                         capture_output=True, text=True, timeout=60)
    if run.returncode != 0:
        sys.stderr.write(run.stderr)
        print("ctest could not list the tests (exit %d)" % run.returncode)
        return 1
    tests = json.loads(run.stdout)["tests"]
    untimed = []
    for test in tests:
        timeouts = [p["value"] for p in test.get("properties", []) if p["name"] == "TIMEOUT"]
        if not timeouts or not float(timeouts[0]) > 0:
            untimed.append(test["name"])
    if untimed:
        print("%d of %d tests have no TIMEOUT:\n  %s" % (len(untimed), len(tests), "\n  ".join(untimed)))
        return 1
    print("each of %d tests has a TIMEOUT" % len(tests))
    return 0


if __name__ == "__main__":
    sys.exit(main())
