// The two intro jingles, scored against the intro's animation (times in seconds from the
// start of each sound).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace jingle {

// PCM lengths in frames. The MP3 encoder adds its delay and pads to whole frames, so these
// lengths give 124 sound frames (+ the info frame) for the first jingle and 224 frames for
// the second; make_sounds.sh checks the counts.
constexpr size_t kSting1Frames = 141120;    // 3.2 s
constexpr size_t kFanfare2Frames = 256000;  // 5.805 s

// The logo sting: two sparkling runs as the letters fly in, landing on a bright chord.
std::vector<int16_t> logoSting();
// The fanfare: brass pickup as the arrowheads gather, a climb through the zoom and a full
// chord when the logotype settles, with soft pings as the arrowheads light up.
std::vector<int16_t> logoFanfare();

}  // namespace jingle
