#!/usr/bin/env bash
# Remakes the intro jingles: builds the synth, renders each jingle to WAV and encodes it
# with lame (Debian package "lame") to the MP3 layout the movie carries:
#   intro_sound_1.mp3  MPEG-1 Layer III, 44.1 kHz joint stereo, ABR ~50 kbit/s (--abr 46 lands there) (32-160 a
#                      frame), an info frame first, 125 frames in all
#   intro_sound_2.mp3  the same format at a constant 128 kbit/s, CRC on every frame, no info
#                      frame (-t), 224 frames, then a 128-byte ID3v1 tag
# The synth pads nothing: its PCM lengths are chosen so that lame's delay and end padding
# give exactly those frame counts. The sound tests check the result.
# Usage: assets/sounds/make_sounds.sh [BUILD_DIR]   (default: build)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
build=${1:-$repo/build}

cmake -S "$repo" -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target jingle_synth jingle_file_tests

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$build/jingle_synth" 1 "$work/sting.wav"
"$build/jingle_synth" 2 "$work/fanfare.wav"

lame --quiet -m j --resample 44.1 --abr 46 -b 32 -B 160 \
  "$work/sting.wav" "$here/intro_sound_1.mp3"
lame --quiet -m j --resample 44.1 --cbr -b 128 -p -t \
  --id3v1-only --tt "vortamelia fanfare" --ta "plindova" \
  "$work/fanfare.wav" "$here/intro_sound_2.mp3"

ls -l "$here/intro_sound_1.mp3" "$here/intro_sound_2.mp3"
"$build/jingle_file_tests"
