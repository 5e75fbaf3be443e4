// Setting a line of static text in an embedded font: the glyph entries of a
// text record, each advance with the kerning towards the next glyph.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "swf/types.h"

namespace fonts {

// One entry a character. Advances are in twips, rounded so that the pen
// positions, not each advance, are nearest the exact ones. Throws
// std::runtime_error for a character the font lacks.
std::vector<swf::GlyphEntry> setLine(const swf::DefineFont3& font, std::u32string_view text,
                                     double sizePx);

// The pixel advance of a line as setLine gives it.
double lineAdvance(const std::vector<swf::GlyphEntry>& glyphs);

// The exact advance of a line in pixels, before rounding to twips.
double exactLineAdvance(const swf::DefineFont3& font, std::u32string_view text, double sizePx);

// One line of a static text: its words, the pen position of its first
// character and its baseline, in pixels from the text's origin.
struct StaticLine {
  std::u32string_view text;
  double x = 0, baseline = 0;
};

// A static text of one font, size and colour: one record a line, the
// bounds those glyphs cover, the identity matrix.
swf::DefineText staticText(std::uint16_t id, const swf::DefineFont3& font, double sizePx,
                           swf::Rgba color, const std::vector<StaticLine>& lines);

// The rendering settings of a text drawn with the advanced anti-aliasing,
// fitted to sub-pixels, with no added thickness or sharpness.
swf::Tag advancedAntiAliasing(std::uint16_t textId);

}  // namespace fonts
