// The key's parts as the handlers reach them: by name on the key clip, so a
// missing part is the player's null-reference error.
#pragma once

#include "player/flash.h"

namespace vortamel_fla {

// Frames of the bow: the colour of the last try.
inline constexpr int kBowBrass = 1;
inline constexpr int kBowGreen = 2;
inline constexpr int kBowRed = 3;

// The bow, llavemango.
inline player::Ref<player::MovieClip> bowOf(const player::DisplayObject& key) {
  return key.get("llavemango").as<player::MovieClip>();
}

// Blade segment `n`: 1 next to the bow, 5 the tip; its frame is its cut level.
inline player::Ref<player::MovieClip> segmentOf(const player::DisplayObject& key, int n) {
  return key.get("llave" + player::toString(n)).as<player::MovieClip>();
}

// Every segment back to uncut, llave1 first.
inline void uncutAllSegments(const player::DisplayObject& key) {
  for (int n = 1; n <= 5; ++n) {
    segmentOf(key, n)->gotoAndStop(1);
  }
}

}  // namespace vortamel_fla
