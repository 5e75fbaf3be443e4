#!/usr/bin/env bash
# The long random-tap run of the game under AddressSanitizer and
# UndefinedBehaviorSanitizer, in its own build folder (build-asan).
#   VORTAMEL_RANDOM_STEPS  steps of the run (default 20000)
#   JOBS                   parallel build jobs (default 3)
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORTAMEL_SANITIZE=ON \
  >/dev/null
cmake --build build-asan --target game_tests -j"${JOBS:-3}"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
VORTAMEL_RANDOM_STEPS=${VORTAMEL_RANDOM_STEPS:-20000} \
  build-asan/game_tests --gtest_filter='RandomTaps.*' --gtest_brief=1
