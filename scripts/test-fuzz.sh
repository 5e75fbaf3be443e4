#!/usr/bin/env bash
# Fuzzes the movie reader for a bounded time (FUZZ_SECONDS, 60 by default)
# in its own clang build (build-fuzz); any crash, leak, sanitizer report or
# round-trip mismatch fails the script.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${FUZZ_SECONDS:-60}
build=build-fuzz

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DVORTAMEL_FUZZ=ON >/dev/null
cmake --build "$build" --target swf_read_fuzzer swf_fuzz_seeds -- -j3

corpus="$build/fuzz-corpus"
artifacts="$build/fuzz-findings"
rm -rf "$corpus" "$artifacts"
mkdir -p "$corpus" "$artifacts"
"$build/swf_fuzz_seeds" "$corpus"

"$build/swf_read_fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -max_len=65536 -print_final_stats=1 -artifact_prefix="$artifacts/" "$corpus"
echo "fuzz: no finding in ${seconds} s"
