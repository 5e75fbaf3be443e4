/*
 * Converts the header's frame rectangle from twips into the stage's size in pixels, at twenty
 * twips each.
 */
#include "player/stage.h"

namespace player {

StageSize stageSizeOf(const swf::Header& header) {
  constexpr double kTwipsPerPixel = 20;
  return {(header.frameSize.xMax - header.frameSize.xMin) / kTwipsPerPixel,
          (header.frameSize.yMax - header.frameSize.yMin) / kTwipsPerPixel};
}

}  // namespace player
