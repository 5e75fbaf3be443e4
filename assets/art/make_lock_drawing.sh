#!/usr/bin/env bash
# Remakes the lock drawing of the game screen, lock_drawing.jpg + lock_drawing_alpha.png,
# with make_lock_drawing (tools/make_lock_drawing.cpp), then rebuilds the movie and runs
# its tests. The output is the same each time: every texture is seeded.
# Usage: assets/art/make_lock_drawing.sh [BUILD_DIR]   (default: build)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
build=${1:-$repo/build}

cmake -S "$repo" -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target make_lock_drawing
"$build/make_lock_drawing" "$here/lock_drawing.jpg" "$here/lock_drawing_alpha.png"
ls -l "$here/lock_drawing.jpg" "$here/lock_drawing_alpha.png"
cmake --build "$build" --target vortamel_movie movie_tests
"$build/movie_tests" --gtest_brief=1
