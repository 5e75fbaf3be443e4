#!/usr/bin/env python3
"""The movie is built from real assets only: with any picture, alpha plane or
sound, or either font face, missing or unreadable, movie_builder refuses with a message naming the
file, exits non-zero and writes no movie.

usage: missing_assets_test.py --builder PATH --assets DIR --face FILE --face FILE
"""
import argparse
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

DIGEST = "0" * 40

# (what is done to the file, the file under assets/ or, for the faces, fonts/)
CASES = [
    ("missing", "art/cog.jpg"),
    ("missing", "art/cog_alpha.png"),
    ("missing", "art/intro_page.jpg"),
    ("missing", "art/game_background.jpg"),
    ("missing", "art/lock_drawing.jpg"),
    ("missing", "art/lock_drawing_alpha.png"),
    ("missing", "sounds/intro_sound_1.mp3"),
    ("missing", "sounds/intro_sound_2.mp3"),
    ("unreadable", "art/game_background.jpg"),
    ("unreadable", "art/cog_alpha.png"),
    ("unreadable", "sounds/intro_sound_1.mp3"),
    ("missing", "fonts/Jura-Light.otf"),
    ("missing", "fonts/ComicNeue-Bold.otf"),
    ("unreadable", "fonts/Jura-Light.otf"),
    ("unreadable", "fonts/ComicNeue-Bold.otf"),
]


def build(builder, assets, out):
    return subprocess.run(
        [builder, "--out", str(out), "--assets", str(assets), "--fonts", str(assets / "fonts"),
         "--code-digest", DIGEST],
        capture_output=True, text=True, timeout=120)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--builder", required=True)
    parser.add_argument("--assets", required=True)
    parser.add_argument("--face", action="append", required=True,
                        help="a font face the builder reads, by the name it looks for")
    args = parser.parse_args()
    failures = []
    with tempfile.TemporaryDirectory() as temp:
        temp = Path(temp)
        # The untouched copy builds: every refusal below is the one file's doing.
        whole = temp / "whole"
        for folder in ("art", "sounds"):
            shutil.copytree(Path(args.assets) / folder, whole / folder)
        (whole / "fonts").mkdir()
        for face in args.face:
            shutil.copy(face, whole / "fonts")
        result = build(args.builder, whole, temp / "whole.swf")
        if result.returncode != 0:
            print(f"the complete copy does not build: {result.stderr}", file=sys.stderr)
            return 1
        for how, name in CASES:
            assets = temp / f"{how}-{name.replace('/', '-')}"
            shutil.copytree(whole, assets)
            target = assets / name
            if how == "missing":
                target.unlink()
            else:
                target.write_bytes(b"not what the name says\n" * 4)
            out = temp / "refused.swf"
            result = build(args.builder, assets, out)
            case = f"{name} {how}"
            if result.returncode == 0:
                failures.append(f"{case}: built anyway")
            elif str(target) not in result.stderr:
                failures.append(f"{case}: the message does not name it: {result.stderr.strip()}")
            elif out.exists():
                failures.append(f"{case}: a movie was written")
            else:
                print(f"{case}: {result.stderr.strip()}")
    for failure in failures:
        print(f"FAIL {failure}", file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
