#!/usr/bin/env bash
# Plays each crafted movie of build/crafted_movies headless (loading, 400
# ticks and one shot at scale 1) and dumps it with swfdump, each under
# /usr/bin/time -v, and prints a table: exit status, CPU time (user + sys),
# wall time, peak memory, and the first thing said.
# A measurement, not a test: it passes whatever the figures are.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD:-build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$build/crafted_movies" "$work" >/dev/null
printf 'tick 400\nshot %s/shot.png 1\nquit\n' "$work" >"$work/play.txt"

measure() {  # LABEL COMMAND...
  local label=$1
  shift
  local status=0
  /usr/bin/time -v -o "$work/time.txt" "$@" >"$work/out.txt" 2>"$work/err.txt" || status=$?
  local user sys cpu wall rss said
  user=$(sed -n 's/.*User time (seconds): //p' "$work/time.txt")
  sys=$(sed -n 's/.*System time (seconds): //p' "$work/time.txt")
  cpu=$(awk -v u="$user" -v s="$sys" 'BEGIN { printf "%.2f s", u + s }')
  wall=$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$work/time.txt")
  rss=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time.txt")
  said=$(grep -v '^$' "$work/err.txt" | head -n 1 | cut -c1-140 || true)
  printf '| %s | %s | %s | %s | %s MB | %s |\n' "$label" "$status" "$cpu" "$wall" \
    "$((rss / 1024))" "$said"
}

echo "| movie | exit | CPU | wall | peak memory | first message |"
echo "|---|---|---|---|---|---|"
for file in "$work"/*.swf; do
  movie=$(basename "$file" .swf)
  measure "$movie (play)" "$build/vortamel" --headless --seed 1 --movie "$file" "$work/play.txt"
  measure "$movie (swfdump)" "$build/swfdump" "$file"
done
