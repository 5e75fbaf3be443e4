#!/usr/bin/env bash
# Remakes the committed pictures from their programs in tools/:
#   cog.jpg + cog_alpha.png   make_cog
#   intro_page.jpg            make_intro_page (needs Pango and the font packages it names)
#   game_background.jpg       make_game_background
# then runs the picture checks. The output is the same each time: every texture is seeded.
# Usage: assets/art/make_pictures.sh [BUILD_DIR]   (default: build)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
build=${1:-$repo/build}

cmake -S "$repo" -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target art_tools picture_file_tests
if [ ! -x "$build/make_intro_page" ]; then
  echo "make_pictures: make_intro_page was not built; install libpango1.0-dev," \
    "fonts-noto-core, fonts-noto-cjk and fonts-dejavu-extra, then run again" >&2
  exit 1
fi

"$build/make_cog" "$here/cog.jpg" "$here/cog_alpha.png"
"$build/make_intro_page" "$here/intro_page.jpg"
"$build/make_game_background" "$here/game_background.jpg"
ls -l "$here"/cog.jpg "$here"/cog_alpha.png "$here"/intro_page.jpg "$here"/game_background.jpg
"$build/picture_file_tests"
