/*
 * Turns characters of an embedded font into SWF glyph entries and static texts. Exact pen
 * positions in pixels are summed from each glyph's advance plus its kerning towards the next
 * character. setLine then rounds each position to twips and stores the differences, so rounding
 * does not build up along a line. staticText sets one record per line with setLine and widens the
 * text's bounds to cover every inked glyph. lineAdvance reads the rounded advance back from the
 * entries, and exactLineAdvance gives the unrounded one.
 */
#include "assets/fonts/text_runs.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "assets/fonts/font_import.h"

namespace fonts {
namespace {

// The glyph index is the character's position in the font's code table, found by binary search, so
// the codes must be sorted in ascending order. A missing character throws, and the message gives
// its code in decimal.
std::uint32_t glyphIndex(const swf::DefineFont3& font, char32_t c) {
  const auto it = std::lower_bound(font.codes.begin(), font.codes.end(), c);
  if (it == font.codes.end() || *it != c) {
    throw std::runtime_error("fonts: \"" + font.name + "\" has no glyph for U+" +
                             std::to_string(static_cast<unsigned>(c)));
  }
  return static_cast<std::uint32_t>(it - font.codes.begin());
}

// Scans the kerning table for the ordered pair and returns the first adjustment found, in font
// units; a pair that is not listed kerns by 0.
double kerningUnits(const swf::DefineFont3& font, char32_t first, char32_t second) {
  for (const swf::KerningRecord& k : font.layout->kerning) {
    if (k.code1 == first && k.code2 == second) {
      return k.adjustment;
    }
  }
  return 0;
}

// Exact pen positions in pixels: one per character, then the line's end.
std::vector<double> penPositions(const swf::DefineFont3& font, std::u32string_view text,
                                 double sizePx, std::vector<std::uint32_t>* indices) {
  if (!font.layout) {
    throw std::runtime_error("fonts: \"" + font.name + "\" has no layout");
  }
  // Starting at 0 gives text.size() + 1 positions, so an empty text yields just {0}.
  std::vector<double> pen{0.0};
  for (size_t i = 0; i < text.size(); ++i) {
    const std::uint32_t index = glyphIndex(font, text[i]);
    if (indices != nullptr) {
      indices->push_back(index);
    }
    double units = font.layout->advances.at(index);
    // The last character has no following one, so it takes its plain advance.
    if (i + 1 < text.size()) {
      units += kerningUnits(font, text[i], text[i + 1]);
    }
    pen.push_back(pen.back() + units * sizePx / kEmUnits);
  }
  return pen;
}

}  // namespace

std::vector<swf::GlyphEntry> setLine(const swf::DefineFont3& font, std::u32string_view text,
                                     double sizePx) {
  std::vector<std::uint32_t> indices;
  const std::vector<double> pen = penPositions(font, text, sizePx, &indices);
  std::vector<swf::GlyphEntry> entries;
  for (size_t i = 0; i < indices.size(); ++i) {
    // Rounding positions rather than advances keeps each pen within half a twip of exact. Pens of
    // 0, 1.33, 2.66 and 3.99 px round to 0, 27, 53 and 80 twips, which gives advances of 27, 26
    // and 27.
    const auto from = std::lround(pen[i] * 20);
    const auto to = std::lround(pen[i + 1] * 20);
    entries.push_back(swf::GlyphEntry{indices[i], static_cast<std::int32_t>(to - from)});
  }
  return entries;
}

double lineAdvance(const std::vector<swf::GlyphEntry>& glyphs) {
  double twips = 0;
  for (const swf::GlyphEntry& g : glyphs) {
    twips += g.advance;
  }
  return twips / 20.0;
}

double exactLineAdvance(const swf::DefineFont3& font, std::u32string_view text, double sizePx) {
  return penPositions(font, text, sizePx, nullptr).back();
}

swf::DefineText staticText(std::uint16_t id, const swf::DefineFont3& font, double sizePx,
                           swf::Rgba color, const std::vector<StaticLine>& lines) {
  swf::DefineText text;
  text.version = 1;
  text.id = id;
  // Converts font units to twips at this size, for scaling the glyphs' ink boxes.
  const double twipsPerUnit = sizePx * 20 / kEmUnits;
  bool any = false;
  swf::Rect bounds;
  for (size_t l = 0; l < lines.size(); ++l) {
    const StaticLine& line = lines[l];
    swf::TextRecord record;
    // Only the first record sets the font, height and colour. Later records carry just their
    // offsets and glyphs and rely on the style staying in effect.
    if (l == 0) {
      record.fontId = font.id;
      record.textHeight = static_cast<std::uint16_t>(std::lround(sizePx * 20));
      record.color = color;
    }
    const auto x0 = static_cast<std::int16_t>(std::lround(line.x * 20));
    const auto y0 = static_cast<std::int16_t>(std::lround(line.baseline * 20));
    record.xOffset = x0;
    record.yOffset = y0;
    record.glyphs = setLine(font, line.text, sizePx);
    // The pen runs in twips from the line's rounded start and moves by the stored advances, so the
    // bounds follow where the glyphs will stand.
    double pen = x0;
    for (const swf::GlyphEntry& g : record.glyphs) {
      const swf::Rect& b = font.layout->bounds.at(g.index);
      // A glyph with an empty ink box, such as a space, adds nothing. The first inked glyph starts
      // the bounds and later ones widen them.
      if (b.xMax > b.xMin && b.yMax > b.yMin) {
        // Ink edges are floored and ceiled outward, so the bounds enclose the ink even when it
        // falls between twips.
        const auto x1 = static_cast<swf::Twips>(std::floor(pen + b.xMin * twipsPerUnit));
        const auto x2 = static_cast<swf::Twips>(std::ceil(pen + b.xMax * twipsPerUnit));
        const auto y1 = static_cast<swf::Twips>(std::floor(y0 + b.yMin * twipsPerUnit));
        const auto y2 = static_cast<swf::Twips>(std::ceil(y0 + b.yMax * twipsPerUnit));
        bounds = any ? swf::Rect{std::min(bounds.xMin, x1), std::max(bounds.xMax, x2),
                                 std::min(bounds.yMin, y1), std::max(bounds.yMax, y2)}
                     : swf::Rect{x1, x2, y1, y2};
        any = true;
      }
      pen += g.advance;
    }
    text.records.push_back(std::move(record));
  }
  // If no line has an inked glyph, the bounds stay a default-constructed Rect.
  text.bounds = bounds;
  return text;
}

swf::Tag advancedAntiAliasing(std::uint16_t textId) {
  return swf::Tag{swf::CsmTextSettings{
      .textId = textId, .useFlashType = 1, .gridFit = 2, .thickness = 0, .sharpness = 0}};
}

}  // namespace fonts
