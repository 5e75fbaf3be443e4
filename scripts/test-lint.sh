#!/usr/bin/env bash
# The lint gate: every C++ file of the tree as clang-format would write it,
# and clang-tidy quiet over every source the build compiles (the project's
# headers with them, .clang-tidy's HeaderFilterRegex), in parallel.
#   LINT_BUILD  build folder whose compile_commands.json is used (default
#               build-clang, which test-clang.sh builds; configured here
#               when missing)
#   JOBS        parallel clang-tidy runs (default: all cores)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${LINT_BUILD:-build-clang}
jobs=${JOBS:-$(nproc)}

echo "lint: clang-format"
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror

if [ ! -f "$build/compile_commands.json" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_COMPILER=clang \
    -DCMAKE_CXX_COMPILER=clang++ -DVORTAMEL_WERROR=ON >/dev/null
fi

# The tree's own sources, as the build compiles them (not the build folders').
root=$(pwd)
mapfile -t sources < <(python3 - "$build/compile_commands.json" "$root" <<'PY'
import json, os, sys
root = sys.argv[2] + os.sep
for entry in json.load(open(sys.argv[1])):
    path = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
    rel = path[len(root):] if path.startswith(root) else None
    if rel and not rel.startswith("build") and path.endswith(".cpp"):
        print(path)
PY
)
[ ${#sources[@]} -gt 0 ] || { echo "lint: no sources in $build/compile_commands.json" >&2; exit 1; }
echo "lint: clang-tidy over ${#sources[@]} sources, $jobs at a time"
printf '%s\0' "${sources[@]}" | sort -zu |
  xargs -0 -n 1 -P "$jobs" clang-tidy -p "$build" --quiet --warnings-as-errors='*' 2>/dev/null
echo "lint: ok"
