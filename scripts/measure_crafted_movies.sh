#!/usr/bin/env bash
# Plays each crafted movie of build/crafted_movies headless (ten ticks and
# one shot) or dumps it with swfdump, under /usr/bin/time -v, and prints a
# table: exit status, wall time, peak memory, and the first thing said.
# A measurement, not a test: it passes whatever the figures are.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD:-build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$build/crafted_movies" "$work" >/dev/null
printf 'tick 10\nshot %s/shot.png 1\nquit\n' "$work" >"$work/play.txt"

measure() {  # LABEL COMMAND...
  local label=$1
  shift
  local status=0
  /usr/bin/time -v -o "$work/time.txt" "$@" >"$work/out.txt" 2>"$work/err.txt" || status=$?
  local wall rss said
  wall=$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$work/time.txt")
  rss=$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time.txt")
  said=$(grep -v '^$' "$work/err.txt" | head -n 1 | cut -c1-110 || true)
  printf '| %s | %s | %s | %s MB | %s |\n' "$label" "$status" "$wall" "$((rss / 1024))" "$said"
}

echo "| movie | exit | wall | peak memory | first message |"
echo "|---|---|---|---|---|"
for movie in sprites_2p20 sprites_25_levels sprite_ring_42 shape_400k_edges shape_2m_edges \
  picture_16384x4096 version_99 text_without_font pictures_150_of_4096 progressive_16384 \
  progressive_4096_100_scans shape_100k_x500 shape_1m_x20000 glyph_100k_x10200 \
  line_400k_3277px masks_1000_deep text_10mb_line; do
  measure "$movie (play)" "$build/vortamel" --headless --seed 1 --movie "$work/$movie.swf" \
    "$work/play.txt"
done
measure "shapes_19mb (swfdump)" "$build/swfdump" "$work/shapes_19mb.swf"
measure "shapes_19mb (play)" "$build/vortamel" --headless --seed 1 --movie "$work/shapes_19mb.swf" \
  "$work/play.txt"
