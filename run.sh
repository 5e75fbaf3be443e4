#!/usr/bin/env bash
# ./run.sh play  - install what is missing, build, and play the game
# ./run.sh test  - install what is missing, build, and run every test
set -euo pipefail
cd "$(dirname "$0")"
mode=${1:-play}
case "$mode" in
  play | test) ;;
  *) echo "usage: ./run.sh [play|test]" >&2; exit 2 ;;
esac

scripts/setup.sh
# Tests build with warnings as errors; playing never asks for them, so a
# newer compiler's new warning cannot stop the game's build. The option is
# always given, since the cache would otherwise keep a test run's ON.
werror=OFF
[ "$mode" = test ] && werror=ON
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORTAMEL_WERROR="$werror"
cmake --build build

if [ "$mode" = play ]; then
  exec build/vortamel "${@:2}"
fi

ctest --test-dir build --output-on-failure -j"$(nproc)"
for extra in scripts/test-*.sh; do
  [ -e "$extra" ] || continue
  echo "== $extra"
  "$extra"
done
