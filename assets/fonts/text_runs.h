// Setting a line of static text in an embedded font: the glyph entries of a
// text record, each advance with the kerning towards the next glyph.
#pragma once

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

}  // namespace fonts
