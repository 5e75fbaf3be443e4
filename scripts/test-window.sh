#!/usr/bin/env bash
# The game in a real window on a virtual X display: wait for the title
# screen, click "JUGAR" with the real (XTEST) mouse, check that the game
# screen follows, then close the window as its close button does (Escape
# when the close_request helper is not built) and expect a clean exit.
# VORTAMEL_BIN picks another build (default build/vortamel); a screenshot of
# the game screen is left beside the program (test-window.png) when
# ImageMagick is there.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${VORTAMEL_BIN:-build/vortamel}
[ -x "$bin" ] || { echo "test-window: $bin is not built" >&2; exit 1; }

work=$(mktemp -d)
xvfb_pid="" game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "test-window: FAIL: $*" >&2
  echo "--- game output" >&2; cat "$work/out" "$work/err" >&2 || true
  exit 1
}

# Waits up to $2 seconds for a line $1 in the game's output.
wait_for_line() {
  for _ in $(seq $(($2 * 10))); do
    grep -qx "$1" "$work/out" && return 0
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended before '$1'"
    sleep 0.1
  done
  fail "no '$1' within $2 s"
}

# A free display number of Xvfb's own choosing.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { cat "$work/xvfb.log" >&2; echo "test-window: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(cat "$work/display")"

# The dummy audio driver takes the sound path (decoding, mixing, a device
# pulling samples) without a sound card.
VORTAMEL_TRACE_FRAMES=1 SDL_AUDIODRIVER=dummy "$bin" >"$work/out" 2>"$work/err" &
game_pid=$!

# The intro takes about 12.5 s of 24 frames a second; allow for a busy machine.
wait_for_line "frame 300" 90
window=$(timeout 20 xdotool search --sync --name vortamel | head -1) || true
[ -n "$window" ] || fail "no window named vortamel"
eval "$(xdotool getwindowgeometry --shell "$window")"  # WIDTH, HEIGHT

# "JUGAR" is centred at stage pixel (160, 366); the stage is fitted into the
# window at the largest scale that keeps its aspect, centred.
read -r click_x click_y < <(awk -v w="$WIDTH" -v h="$HEIGHT" 'BEGIN {
  s = w / 320 < h / 480 ? w / 320 : h / 480
  printf "%d %d\n", (w - 320 * s) / 2 + 160 * s, (h - 480 * s) / 2 + 366 * s }')
xdotool mousemove --window "$window" "$click_x" "$click_y"
sleep 0.2
xdotool click 1
wait_for_line "frame 301" 10

if command -v import >/dev/null; then
  sleep 0.5
  import -window "$window" "$(dirname "$bin")/test-window.png" 2>/dev/null || true
fi

closer="$(dirname "$bin")/close_request"
if [ -x "$closer" ]; then
  how="its close button's request"
  "$closer" "$window"
else
  how="Escape"
  xdotool key Escape
fi
for _ in $(seq 100); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game_pid" 2>/dev/null && fail "the window did not close on $how"
status=0
wait "$game_pid" || status=$?
game_pid=""
[ "$status" -eq 0 ] || fail "the game exited with status $status"
if grep -q '^SCRIPT:' "$work/err"; then fail "the game's scripts reported errors"; fi
echo "test-window: ok (window ${WIDTH}x${HEIGHT}, clicked at $click_x,$click_y, closed by $how)"
