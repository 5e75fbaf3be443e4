/*
 * Applies the player's colour transforms: each channel is multiplied, offset and clamped to
 * 0..255, for flat colours, for premultiplied ARGB pixels, and for tests that tell a caller when
 * the transform can be handled more simply or hides everything.
 */
#include "render/color_transform.h"

#include <algorithm>
#include <cmath>

namespace render {
namespace {

double channel(double value255, double mul, double add) {
  return std::clamp(value255 * mul + add, 0.0, 255.0);
}

}  // namespace

Color transformColor(swf::Rgba c, const player::ColorXf& xf) {
  return {channel(c.r, xf.rMul, xf.rAdd) / 255.0, channel(c.g, xf.gMul, xf.gAdd) / 255.0,
          channel(c.b, xf.bMul, xf.bAdd) / 255.0, channel(c.a, xf.aMul, xf.aAdd) / 255.0};
}

bool onlyScalesAlpha(const player::ColorXf& xf) {
  return xf.rMul == 1 && xf.gMul == 1 && xf.bMul == 1 && xf.rAdd == 0 && xf.gAdd == 0 &&
         xf.bAdd == 0 && xf.aAdd == 0 && xf.aMul >= 0 && xf.aMul <= 1;
}

bool hidesEverything(const player::ColorXf& xf) {
  // The largest alpha any pixel can reach is max(0, 255 * aMul) + aAdd.
  return std::max(0.0, 255.0 * xf.aMul) + xf.aAdd <= 0.0;
}

std::uint32_t transformPixel(std::uint32_t argb, const player::ColorXf& xf) {
  auto a = static_cast<double>(argb >> 24);
  // A fully transparent pixel stays so unless the transform adds alpha; then its colour channels
  // are read as 0.
  if (a == 0 && xf.aAdd <= 0) {
    return 0;
  }
  auto unpremultiplied = [&](int shift) {
    // Channels are stored premultiplied, so each is divided back by alpha first: alpha 128 with
    // red 64 gives 127.5.
    return a == 0 ? 0.0 : static_cast<double>((argb >> shift) & 0xff) * 255.0 / a;
  };
  double r = channel(unpremultiplied(16), xf.rMul, xf.rAdd);
  double g = channel(unpremultiplied(8), xf.gMul, xf.gAdd);
  double b = channel(unpremultiplied(0), xf.bMul, xf.bAdd);
  double na = channel(a, xf.aMul, xf.aAdd);
  // The result is premultiplied again by the new alpha and rounded: red 255 at alpha 128 gives
  // 128.
  auto premultiplied = [&](double v) {
    return static_cast<std::uint32_t>(std::lround(v * na / 255.0));
  };
  return static_cast<std::uint32_t>(std::lround(na)) << 24 | premultiplied(r) << 16 |
         premultiplied(g) << 8 | premultiplied(b);
}

}  // namespace render
