/*
 * Decides whether two draw commands draw the same. The command types are compared first, then the
 * matching overload is visited. Shapes compare by definition pointer, matrix and colour. Text runs
 * compare every drawing field and their glyphs. Outline pointers and a run's character are not
 * compared, and mask markers always match.
 */
#include "player/draw_list.h"

#include <algorithm>

namespace player {
namespace {

bool same(const ShapeDraw& a, const ShapeDraw& b) {
  // Definitions are compared by address, not by content.
  return a.shape == b.shape && a.matrix == b.matrix && a.color == b.color;
}

bool same(const TextDraw& a, const TextDraw& b) {
  return a.font == b.font && a.sizePx == b.sizePx && a.color == b.color &&
         a.advancedAntiAlias == b.advancedAntiAlias && a.matrix == b.matrix &&
         a.colorXf == b.colorXf && a.backgrounds == b.backgrounds &&
         a.backgroundColor == b.backgroundColor &&
         std::equal(a.glyphs.begin(), a.glyphs.end(), b.glyphs.begin(), b.glyphs.end(),
                    [](const PlacedGlyph& x, const PlacedGlyph& y) {
                      return x.index == y.index && x.x == y.x && x.y == y.y;
                    });
}

template <class Marker>
bool same(const Marker& /*a*/, const Marker& /*b*/) {
  return true;
}

}  // namespace

bool sameDrawing(const DrawCommand& a, const DrawCommand& b) {
  // Checking the alternative first makes std::get below unable to throw.
  if (a.index() != b.index()) {
    return false;
  }
  return std::visit(
      [&b](const auto& command) {
        return same(command, std::get<std::decay_t<decltype(command)>>(b));
      },
      a);
}

}  // namespace player
