#!/usr/bin/env bash
# The whole tree a second time, with Clang in Release and warnings as errors,
# in its own build folder (build-clang), and every test run there: a build
# that GCC's RelWithDebInfo accepts may still warn or misbehave elsewhere.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-clang -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_COMPILER=clang \
  -DCMAKE_CXX_COMPILER=clang++ -DVORTAMEL_FUZZ=OFF -DVORTAMEL_WERROR=ON >/dev/null
cmake --build build-clang
ctest --test-dir build-clang --output-on-failure -j"$(nproc)"
