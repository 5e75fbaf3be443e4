#!/usr/bin/env bash
# Made once; the MP3s are committed so that the build needs no encoder.
#   tone_stereo_44k.mp3: 0.25 s, 440 Hz left and 660 Hz right at half scale,
#                        44,100 Hz joint stereo, 128 kbit/s with an Info frame.
#   tone_mono_22k.mp3:   0.25 s, 440 Hz at half scale, 22,050 Hz mono, 64 kbit/s.
set -euo pipefail
cd "$(dirname "$0")"
tone() {  # rate channels -> raw signed 16-bit little-endian PCM on stdout
  python3 - "$1" "$2" <<'PY'
import math, struct, sys
rate, channels = int(sys.argv[1]), int(sys.argv[2])
out = bytearray()
for n in range(rate // 4):
    for hz in (440, 660)[:channels]:
        out += struct.pack('<h', int(16384 * math.sin(2 * math.pi * hz * n / rate)))
sys.stdout.buffer.write(out)
PY
}
tone 44100 2 | lame --quiet -r -s 44.1 --bitwidth 16 --signed --little-endian -m j -b 128 - tone_stereo_44k.mp3
tone 22050 1 | lame --quiet -r -s 22.05 --bitwidth 16 --signed --little-endian -m m -b 64 - tone_mono_22k.mp3
