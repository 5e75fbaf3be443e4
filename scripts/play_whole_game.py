#!/usr/bin/env python3
"""Plays one whole game of vortamelia through the headless driver, reading
each lock's code from the `state` line, and checks the end sign's message.

Message 1 is reached with the fewest taps: for each lock the key is cut
further if its cuts allow, or a fresh key is taken when that costs fewer
taps (or when the cuts are already too deep). Messages 2, 3 and 4 add a
failed try (ABRIR while the lid still runs over the lock just opened) and
extra keys (OTRA LLAVE) to the same play.

  play_whole_game.py --binary build/vortamel --seed 7 --message 1
"""
import argparse
import json
import subprocess
import sys

# Where a finger taps on the game screen.
JUGAR = (160, 366)
OTRA_LLAVE = (40, 457)
ABRIR = (120, 457)
LIMAR = (200, 457)
RECORTAR = (200, 457)  # RECORTAR takes LIMAR's place while the key is in the cutter
RIGHT_ARROW = (200, 413.5)
LID_PASS = 68  # ticks from an opening to the lid's hand-over to the next lock


class Driver:
    def __init__(self, binary, movie, seed):
        command = [binary, "--headless", "--seed", str(seed)]
        if movie:
            command += ["--movie", movie]
        self.process = subprocess.Popen(command, stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, text=True)
        self.taps = 0

    def send(self, line):
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()

    def tap(self, spot):
        self.taps += 1
        self.send("tap %g %g" % spot)

    def tick(self, count):
        self.send("tick %d" % count)

    def state(self):
        self.send("state")
        line = self.process.stdout.readline()
        if not line:
            raise RuntimeError("the driver stopped answering")
        return json.loads(line)

    def close(self):
        self.send("quit")
        self.process.stdin.close()
        return self.process.wait(timeout=30)


def needed_levels(state):
    """Cut level of llave1..llave5: segment N meets pin 6 - N."""
    fields = state["fields"]
    return [fields["clave%d" % (6 - n)] for n in range(1, 6)]


def key_levels(state):
    return [state["objects"]["llave%d" % n]["frame"] for n in range(1, 6)]


def cut_taps(now, needed):
    """Taps to cut a key from `now` to `needed`: LIMAR, ">>>" up to the last
    segment to cut, one RECORTAR a level."""
    if now == needed:
        return 0
    last = max(n for n in range(5) if now[n] != needed[n]) + 1
    return 1 + last + sum(b - a for a, b in zip(now, needed))


def plan(now, needed):
    """(fresh key first?, taps) with the fewest taps before ABRIR."""
    fresh = 1 + cut_taps([1] * 5, needed)
    if all(a <= b for a, b in zip(now, needed)):
        keep = cut_taps(now, needed)
        if keep <= fresh:
            return False, keep
    return True, fresh


def open_lock(driver, state):
    needed = needed_levels(state)
    now = key_levels(state)
    fresh, _ = plan(now, needed)
    if fresh:
        driver.tap(OTRA_LLAVE)
        now = [1] * 5
    if now != needed:
        driver.tap(LIMAR)
        last = max(n for n in range(5) if now[n] != needed[n]) + 1
        for n in range(last):
            driver.tap(RIGHT_ARROW)
            for _ in range(needed[n] - now[n]):
                driver.tap(RECORTAR)
    driver.tap(ABRIR)


def play(driver, message):
    too_many_tries = message in (2, 4)
    too_many_keys = message in (3, 4)
    state = driver.state()
    for _ in range(1000):
        if state["frame"] == 300:
            break
        driver.tick(1)
        state = driver.state()
    else:
        raise RuntimeError("the title screen did not come within 1000 ticks")
    driver.tap(JUGAR)
    state = driver.state()
    if state["frame"] != 301:
        raise RuntimeError("JUGAR did not start the game")
    order = state["order"]
    if too_many_keys:
        for _ in range(5):
            driver.tap(OTRA_LLAVE)
    met = []
    for lock in range(5):
        state = driver.state()
        met.append([state["fields"]["clave%d" % n] for n in range(1, 6)])
        open_lock(driver, state)
        state = driver.state()
        if state["fields"]["abiertos"] != lock + 1:
            raise RuntimeError("lock %d did not open: %s" % (lock + 1, json.dumps(state["fields"])))
        if lock == 0 and too_many_tries:
            driver.tap(ABRIR)  # fails: the lid still runs over the lock just opened
        if lock < 4:
            driver.tick(LID_PASS)
    return order, met, driver.state()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--binary", required=True)
    parser.add_argument("--movie")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--message", type=int, choices=(1, 2, 3, 4), default=1)
    parser.add_argument("--shot", help="a PNG of the end sign")
    args = parser.parse_args()

    driver = Driver(args.binary, args.movie, args.seed)
    try:
        order, met, end = play(driver, args.message)
        if args.shot:
            driver.send("shot " + args.shot)
    finally:
        status = driver.close()
    fields = end["fields"]
    sign = end["objects"]["letrero"]
    print("seed %d: order %s, %d taps, %d tries, %d keys, sign at (%g, %g) showing message %d"
          % (args.seed, order, driver.taps, fields["intentos"], fields["usadas"],
             sign["x"], sign["y"], sign["frame"]))
    problems = []
    if status != 0:
        problems.append("the driver exited with %d" % status)
    if fields["abiertos"] != 5 or (sign["x"], sign["y"]) != (160, 438):
        problems.append("the game did not end with the sign on the stage")
    if sign["frame"] != args.message:
        problems.append("message %d, not %d" % (sign["frame"], args.message))
    if args.message == 1 and fields["intentos"] != 5:
        problems.append("%d tries for message 1" % fields["intentos"])
    if len({tuple(code) for code in met}) != 5:
        problems.append("a lock came twice: %s" % met)
    for problem in problems:
        print("FAILED: " + problem, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
