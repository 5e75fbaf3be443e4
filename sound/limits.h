// How much sound one movie may have decoded. The player's own limits are in
// player/limits.h; these live here since decoding is this layer's work and
// it does not see the player. Both are far beyond a movie's event sounds
// (our own two jingles last six seconds together) and keep a movie of long
// sounds within a few seconds of decoding and about a hundred megabytes.
#pragma once

#include <cstddef>

namespace sound::limits {

// Output frames (44.1 kHz stereo, 4 bytes each) a minute.
inline constexpr std::size_t kFramesPerMinute = std::size_t{44'100} * 60;

// One sound, decoded: a longer one stays silent.
inline constexpr std::size_t kSoundFrames = 5 * kFramesPerMinute;

// Every sound of the movie, decoded: what a refused sound decoded before it
// was refused counts too, so that many long sounds cost no more than one.
// Past it, the sounds not yet decoded stay silent.
inline constexpr std::size_t kDecodedFrames = 8 * kFramesPerMinute;

}  // namespace sound::limits
