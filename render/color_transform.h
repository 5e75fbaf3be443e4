// Colour transforms applied to colours and to premultiplied pixels.
#pragma once

#include "player/draw_list.h"
#include "swf/types.h"

namespace render {

// A colour on a 0..1 scale, not premultiplied.
struct Color {
  double r = 0, g = 0, b = 0, a = 1;
};

// channel * mul + add on the 0..255 scale, clamped.
Color transformColor(swf::Rgba c, const player::ColorXf& xf);

// Whether the transform only scales alpha (no tint, no offset): such a
// transform can be drawn as an opacity.
bool onlyScalesAlpha(const player::ColorXf& xf);

// Whether nothing drawn under the transform can show.
bool hidesEverything(const player::ColorXf& xf);

// Transforms a premultiplied ARGB32 pixel.
std::uint32_t transformPixel(std::uint32_t argb, const player::ColorXf& xf);

}  // namespace render
