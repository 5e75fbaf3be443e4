#!/usr/bin/env bash
# Fuzzes the movie reader, then the whole player (loaded with the game's
# classes, ticked, tapped, drawn, its sounds decoded), each for a bounded
# time (FUZZ_SECONDS, 60 by default) in their own clang build (build-fuzz);
# any crash, leak, sanitizer report, timeout or round-trip mismatch fails
# the script.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-60}
build=build-fuzz

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DVORTAMEL_FUZZ=ON -DVORTAMEL_WERROR=ON \
  >/dev/null
cmake --build "$build" --target swf_read_fuzzer swf_fuzz_seeds player_fuzzer player_fuzz_seeds -- -j3

# The limits (swf/limits.h, player/limits.h) keep any movie within 300 MB:
# one allocation past that is a finding. The sanitizers' shadow memory and
# quarantine take about as much again as the program, hence the larger cap
# on the whole process.
malloc_limit=300

fuzz() {  # NAME FUZZER TIMEOUT RSS-LIMIT-MB SEED-COMMAND...
  local name=$1 fuzzer=$2 timeout=$3 rss_limit=$4
  shift 4
  local corpus="$build/fuzz-corpus/$name" artifacts="$build/fuzz-findings/$name"
  rm -rf "$corpus" "$artifacts"
  mkdir -p "$corpus" "$artifacts"
  "$@" "$corpus"
  "$build/$fuzzer" -max_total_time="$seconds" -timeout="$timeout" -rss_limit_mb="$rss_limit" \
    -malloc_limit_mb="$malloc_limit" -max_len=65536 -print_final_stats=1 \
    -artifact_prefix="$artifacts/" "$corpus"
  echo "fuzz $name: no finding in ${seconds} s"
}

fuzz reader swf_read_fuzzer 10 1024 "$build/swf_fuzz_seeds"
# Inputs that reach the display-object limit take seconds under the sanitizers.
fuzz player player_fuzzer 60 2048 "$build/player_fuzz_seeds" sound/tests/data/tone_mono_22k.mp3
