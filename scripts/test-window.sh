#!/usr/bin/env bash
# The game in a real window on a virtual X display: wait for the title
# screen, drag across the title with the real (XTEST) mouse and check that
# Ctrl+C puts it on the clipboard; with bars beside the stage, drag from
# the middle of the title into the right bar and check that the selection
# runs on to the title's end; click "JUGAR", check that the game screen
# follows; select the game screen's title at scale 2, make the window
# 320 x 480 (the stage drawn whole at scale 1) and click elsewhere, and
# check that the window looks as a headless shot of the same game (no
# strip of the highlight left); with the window made
# tall (640 x 1400) and then wide
# (1400 x 640), click in the black bars where the parked controls would lie
# and check that the window's picture stays the same, while a click on LIMAR
# changes it; then close the window as its close button does (Escape when
# the close_request helper is not built) and expect a clean exit.
# VORTAMEL_BIN picks another build (default build/vortamel); screenshots
# of the game screen are left beside the program (test-window*.png).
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
Xvfb -displayfd 3 -screen 0 1600x1600x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { cat "$work/xvfb.log" >&2; echo "test-window: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(cat "$work/display")"

# The dummy audio driver takes the sound path (decoding, mixing, a device
# pulling samples) without a sound card.
VORTAMEL_TRACE_FRAMES=1 SDL_AUDIODRIVER=dummy "$bin" --seed 7 >"$work/out" 2>"$work/err" &
game_pid=$!

# The intro takes about 12.5 s of 24 frames a second; allow for a busy machine.
wait_for_line "frame 300" 90
window=$(timeout 20 xdotool search --sync --name vortamel | head -1) || true
[ -n "$window" ] || fail "no window named vortamel"
eval "$(xdotool getwindowgeometry --shell "$window")"  # WIDTH, HEIGHT

# The window's pixel for stage pixel ($1, $2): the stage is fitted into the
# window at the largest scale that keeps its aspect, centred.
window_point() {
  eval "$(xdotool getwindowgeometry --shell "$window")"  # WIDTH, HEIGHT
  awk -v w="$WIDTH" -v h="$HEIGHT" -v x="$1" -v y="$2" 'BEGIN {
    s = w / 320 < h / 480 ? w / 320 : h / 480
    printf "%d %d\n", (w - 320 * s) / 2 + x * s, (h - 480 * s) / 2 + y * s }'
}
click_stage() {
  read -r px py < <(window_point "$1" "$2")
  xdotool mousemove --window "$window" "$px" "$py" click 1
  sleep 0.2
}
shot() { import -window "$window" "$1"; }
differing_pixels() { compare -metric AE "$1" "$2" null: 2>&1 || true; }
# A drag with the left button from stage pixel ($1, $2) to ($3, $4), through
# the point halfway.
drag_stage() {
  read -r from_x from_y < <(window_point "$1" "$2")
  read -r to_x to_y < <(window_point "$3" "$4")
  xdotool mousemove --window "$window" "$from_x" "$from_y" mousedown 1
  sleep 0.2
  xdotool mousemove --window "$window" $(((from_x + to_x) / 2)) $(((from_y + to_y) / 2))
  sleep 0.2
  xdotool mousemove --window "$window" "$to_x" "$to_y" mouseup 1
  sleep 0.3
}
# Ctrl+C, then what the clipboard holds.
copy() {
  xdotool key --window "$window" ctrl+c
  sleep 0.3
  timeout 5 xclip -o -selection clipboard || fail "nothing on the clipboard after Ctrl+C"
}

# A drag across the title selects it, drawn highlighted, and Ctrl+C puts
# it on the clipboard.
drag_stage 82 177 240 177
copied=$(copy)
[ "$copied" = "vortamelía" ] || fail "Ctrl+C copied '$copied', not the selected title"
shot "$(dirname "$bin")/test-window-selection.png"

# With bars of 320 pixels beside the stage, a drag from the middle of the
# title into the right bar selects on to its end, as it does headless.
xdotool windowsize "$window" 960 480
sleep 0.5
drag_stage 160 177 400 177
copied=$(copy)
[ "$copied" = "melía" ] || fail "a drag into the right bar selected '$copied', not 'melía'"
xdotool windowsize "$window" 640 960  # the game at scale 2, until it is drawn whole at 1
sleep 0.5

# "JUGAR" is centred at stage pixel (160, 366).
read -r click_x click_y < <(window_point 160 366)
xdotool mousemove --window "$window" "$click_x" "$click_y"
sleep 0.2
xdotool click 1
wait_for_line "frame 301" 10
sleep 5  # the lid's first pass is over: the game screen stands still

# The game screen's title selected at scale 2, the stage drawn whole at
# scale 1 with it, then a click elsewhere clears the selection: the window
# must look as the same game drawn afresh, headless, with no strip of the
# highlight left.
drag_stage 150 103 295 103
copied=$(copy)
[ "$copied" = "vortamelía" ] || fail "the game screen's title was not selected: '$copied'"
xdotool windowsize "$window" 320 480
sleep 0.5
click_stage 300 300
sleep 0.5
cleared="$(dirname "$bin")/test-window-cleared.png"
shot "$cleared"
printf '%s\n' "tick 400" "tap 160 366" "tick 240" "down 150 103" "move 220 103" "up 295 103" \
  "tick" "tap 300 300" "tick" "shot $work/fresh.png 1" |
  "$bin" --headless --seed 7 >/dev/null || fail "no headless shot of the game screen"
# Antialiasing may differ by a few levels where the stage was drawn in parts.
strips=$(compare -metric AE -fuzz 3% "$cleared" "$work/fresh.png" null: 2>&1 || true)
[ "$strips" -le 20 ] 2>/dev/null ||
  fail "after the selection was cleared the window differs from a fresh shot in $strips pixels"

# Clicks in the bars, where the stage's outside would be drawn: on the
# controls parked below the stage (">>>", "<<<", RECORTAR) and above it
# (where LIMAR and the controls wait later), past the corners, and right of
# the stage where the end sign waits. None may change the picture.
bar_points=("201 530" "106 530" "150 576" "201 -110" "155 -100" "-5 150" "-150 457"
  "506 300" "400 457" "-0.6 -0.6" "320.6 480.6")
for size in "640 1400" "1400 640"; do
  read -r width height <<<"$size"
  xdotool windowsize "$window" "$width" "$height"
  sleep 0.5
  eval "$(xdotool getwindowgeometry --shell "$window")"
  [ "$WIDTH x $HEIGHT" = "$width x $height" ] || fail "the window is $WIDTH x $HEIGHT, not $width x $height"
  before="$work/before-$width.png" after="$(dirname "$bin")/test-window-${width}x$height.png"
  xdotool mousemove --window "$window" 2 2  # the pointer in a bar
  sleep 0.3
  shot "$before"
  for point in "${bar_points[@]}"; do
    read -r sx sy <<<"$point"
    read -r px py < <(window_point "$sx" "$sy")
    # Only points in the bars: on a tall window the side points fall on the stage's edge.
    if [ "$px" -lt 0 ] || [ "$py" -lt 0 ] || [ "$px" -ge "$width" ] || [ "$py" -ge "$height" ]; then
      continue
    fi
    click_stage "$sx" "$sy"
  done
  xdotool mousemove --window "$window" 2 2
  sleep 0.5
  shot "$after"
  changed=$(differing_pixels "$before" "$after")
  [ "$changed" = 0 ] || fail "clicks in the bars of a ${width}x$height window changed $changed pixels"
done
# The clicks do reach the stage: LIMAR takes the key into the cutter.
click_stage 200 457
xdotool mousemove --window "$window" 2 2
sleep 0.5
shot "$(dirname "$bin")/test-window.png"
changed=$(differing_pixels "$after" "$(dirname "$bin")/test-window.png")
[ "$changed" != 0 ] || fail "a click on LIMAR changed nothing"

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
echo "test-window: ok (the selected title copied, a drag into the bar copied 'melía'; a cleared selection left $strips pixels apart from a fresh shot; clicked JUGAR at $click_x,$click_y; clicks in the bars of 640x1400 and 1400x640 changed nothing; closed by $how)"
