#!/usr/bin/env python3
"""What the game costs where players run it: the window on a plain X server
(Xvfb) and the headless driver.

  start_to_first_frame_ms   from launch to the first frame on screen
  peak_rss_mb_scale3        the window's peak memory at scale 3 (960 x 1440),
                            through the intro and the start of a game
  cpu_intro_640x960         share of one core while the intro plays at scale 2
  cpu_title_rest            share of one core at rest on the title screen
  headless_first_picture_ms from launch to the first PNG written

Each figure is the median of --runs runs. The machine's load changes the
figures: compare two builds within one run of this script (--binary twice);
the builds take turns run by run, so that a change of load falls on both.
The rest is timed for --rest-seconds (the clock counts CPU in 10 ms steps:
a longer rest tells small shares apart).

  shell_figures.py --binary build/vortamel [--binary other/vortamel]
"""
import argparse
import collections
import os
import statistics
import subprocess
import sys
import tempfile
import time

TICKS_PER_SECOND = os.sysconf("SC_CLK_TCK")
TITLE_FRAME = 300  # the intro ends on the title at this frame of the root


class Xvfb:
    def __init__(self, width, height):
        self.read_fd, write_fd = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0",
             "%dx%dx24" % (width, height), "-nolisten", "tcp"],
            pass_fds=(write_fd,), stderr=subprocess.DEVNULL)
        os.close(write_fd)
        with os.fdopen(self.read_fd) as pipe:
            self.display = ":" + pipe.readline().strip()

    def close(self):
        self.process.terminate()
        self.process.wait(timeout=10)


def cpu_seconds(pid):
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS_PER_SECOND  # utime + stime


def peak_rss_mb(pid):
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024
    return float("nan")


class Window:
    """The game in a window, telling the root's frames on its output."""

    def __init__(self, binary, display):
        env = dict(os.environ, DISPLAY=display, VORTAMEL_TRACE_FRAMES="1",
                   SDL_AUDIODRIVER="dummy")
        self.started = time.monotonic()
        self.process = subprocess.Popen([binary], env=env, stdout=subprocess.PIPE,
                                        stderr=subprocess.DEVNULL, text=True)

    def wait_frame(self, frame, timeout=120):
        deadline = time.monotonic() + timeout
        for line in self.process.stdout:
            if line.strip() == "frame %d" % frame:
                return time.monotonic()
            if time.monotonic() > deadline:
                break
        raise RuntimeError("the window never showed frame %d" % frame)

    def close(self):
        self.process.kill()
        self.process.wait(timeout=10)


def start_to_first_frame(binary, display):
    window = Window(binary, display)
    try:
        return (window.wait_frame(1) - window.started) * 1000
    finally:
        window.close()


def intro_and_title(binary, display, rest_seconds):
    """CPU share while the intro plays, then at rest on the title, and the
    peak memory by then."""
    window = Window(binary, display)
    try:
        pid = window.process.pid
        window.wait_frame(1)
        wall0, cpu0 = time.monotonic(), cpu_seconds(pid)
        window.wait_frame(TITLE_FRAME)
        wall1, cpu1 = time.monotonic(), cpu_seconds(pid)
        time.sleep(2)
        wall2, cpu2 = time.monotonic(), cpu_seconds(pid)
        time.sleep(rest_seconds)
        wall3, cpu3 = time.monotonic(), cpu_seconds(pid)
        return ((cpu1 - cpu0) / (wall1 - wall0), (cpu3 - cpu2) / (wall3 - wall2),
                peak_rss_mb(pid))
    finally:
        window.close()


def headless_first_picture(binary):
    with tempfile.TemporaryDirectory() as folder:
        shot = os.path.join(folder, "first.png")
        started = time.monotonic()
        subprocess.run([binary, "--headless"], input="shot %s\nquit\n" % shot, text=True,
                       check=True, stdout=subprocess.DEVNULL)
        if not os.path.exists(shot):
            raise RuntimeError("no picture written")
        return (time.monotonic() - started) * 1000


def figures(binaries, runs, rest_seconds):
    """Each figure of every binary, as {binary: {figure: median}}."""
    samples = {binary: collections.defaultdict(list) for binary in binaries}

    def in_turns(count, measure):
        for _ in range(count):
            for binary in binaries:
                measure(binary, samples[binary])

    def intro_rest(display):
        def measure(binary, out):
            intro, rest, _ = intro_and_title(binary, display, rest_seconds)
            out["cpu_intro_640x960"].append(intro)
            out["cpu_title_rest"].append(rest)
        return measure

    scale2 = Xvfb(1280, 1024)  # the window opens at scale 2: 640 x 960
    try:
        in_turns(runs, lambda binary, out: out["start_to_first_frame_ms"].append(
            start_to_first_frame(binary, scale2.display)))
        in_turns(runs, intro_rest(scale2.display))
    finally:
        scale2.close()
    scale3 = Xvfb(1100, 1600)  # scale 3: 960 x 1440
    try:
        in_turns(runs, lambda binary, out: out["peak_rss_mb_scale3"].append(
            intro_and_title(binary, scale3.display, rest_seconds)[2]))
    finally:
        scale3.close()
    in_turns(max(runs, 5), lambda binary, out: out["headless_first_picture_ms"].append(
        headless_first_picture(binary)))
    return {binary: {name: statistics.median(values) for name, values in out.items()}
            for binary, out in samples.items()}


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--binary", action="append", required=True)
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--rest-seconds", type=float, default=10)
    args = parser.parse_args()
    medians = figures(args.binary, args.runs, args.rest_seconds)
    results = [(binary, medians[binary]) for binary in args.binary]
    names = list(results[0][1])
    print("%-28s" % "figure" + "".join("%22s" % b[-22:] for b, _ in results))
    for name in names:
        cells = []
        for _, r in results:
            value = r[name]
            cells.append("%21.1f%%" % (value * 100) if name.startswith("cpu") else "%22.1f" % value)
        print("%-28s" % name + "".join(cells))
    return 0


if __name__ == "__main__":
    sys.exit(main())
