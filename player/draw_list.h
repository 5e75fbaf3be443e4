// What the player hands the renderer for one frame: a flat list of things to
// draw, bottom to top, each with its full transform. The player never draws.
#pragma once

#include <cstdint>
#include <variant>
#include <vector>

#include "player/shape_paths.h"
#include "swf/types.h"

namespace player {

// Maps an object's local pixels to stage pixels:
//   x' = a*x + c*y + tx,  y' = b*x + d*y + ty.
struct Affine {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  bool operator==(const Affine&) const = default;
};

// Colour transform, already multiplied down the display tree:
//   channel' = channel * mul + add   (channels and adds on a 0..255 scale).
struct ColorXf {
  double rMul = 1, gMul = 1, bMul = 1, aMul = 1;
  double rAdd = 0, gAdd = 0, bAdd = 0, aAdd = 0;
  bool operator==(const ColorXf&) const = default;
};

// A shape as the movie defines it; its records are in twips, so local
// pixels are twips / 20. The player hands its outlines ready built; a list
// made without them has them built when drawn.
struct ShapeDraw {
  const swf::DefineShape* shape = nullptr;
  Affine matrix;
  ColorXf color;
  const ShapePaths* outlines = nullptr;
};

// One glyph of a run: its index in the font and its pen position (the
// baseline origin) in the run's local pixels.
struct PlacedGlyph {
  std::uint32_t index = 0;
  double x = 0, y = 0;
};

// A box behind glyphs, in the run's local pixels.
struct TextBackground {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool operator==(const TextBackground&) const = default;
};

// A run of glyphs of one font, size and colour (static text, a text field's
// line, a button label), drawn over its backgrounds (selected text).
struct TextDraw {
  const swf::DefineFont3* font = nullptr;
  double sizePx = 12;  // em size in pixels
  swf::Rgba color;
  bool advancedAntiAlias = false;
  std::vector<PlacedGlyph> glyphs;
  Affine matrix;
  ColorXf colorXf;
  const GlyphOutlines* outlines = nullptr;  // the font's, ready built; or none
  std::vector<TextBackground> backgrounds;
  swf::Rgba backgroundColor;
  std::uint16_t character = 0;  // the text, field or label it belongs to, for reports
};

// Masks: the commands between BeginMask and BeginMasked are the mask's
// shapes (only their outlines count, whatever their colour or alpha); the
// commands between BeginMasked and EndMask are drawn clipped to them. Masks
// may nest.
struct BeginMask {};
struct BeginMasked {};
struct EndMask {};

using DrawCommand = std::variant<ShapeDraw, TextDraw, BeginMask, BeginMasked, EndMask>;

// Bitmaps are looked up by the character id that a bitmap fill names.
struct BitmapLookup {
  virtual ~BitmapLookup() = default;
  [[nodiscard]] virtual const swf::DefineBitsJpeg* bitmap(std::uint16_t id) const = 0;
};

// Whether two commands draw the same: the same definitions, transforms and
// colours (a mask marker carries nothing but its place in the list).
bool sameDrawing(const DrawCommand& a, const DrawCommand& b);

struct DrawList {
  double stageWidth = 320, stageHeight = 480;  // pixels
  swf::Rgba background{255, 255, 255, 255};
  std::vector<DrawCommand> commands;
  const BitmapLookup* bitmaps = nullptr;
};

}  // namespace player
