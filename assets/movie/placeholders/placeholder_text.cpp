/*
 * Sets one-line static texts and measures their advance with the metrics of whatever DefineFont3
 * the movie holds under a font id. lineWidth and staticLine both find glyphs by binary search over
 * the font's codes and skip any character the font lacks. Both fall back to half an em when a
 * glyph has no advance, so the measured width matches the glyphs laid out.
 */
#include "assets/movie/placeholders/placeholder_text.h"

#include <algorithm>
#include <cmath>

#include "assets/builder/error.h"
#include "assets/builder/pose.h"

namespace movie::placeholder {

namespace {

constexpr double kEm = 20480;  // glyph units per em

// Throws BuildError when the definition under fontId is not a DefineFont3.
const swf::DefineFont3& fontOf(const builder::MovieBuilder& movie, std::uint16_t fontId) {
  const auto* font = std::get_if<swf::DefineFont3>(&movie.definition(fontId));
  if (!font) {
    throw builder::BuildError("character " + std::to_string(fontId) + " is no font");
  }
  return *font;
}

// The glyph of a character, or none when the font lacks it.
std::optional<std::uint32_t> glyphOf(const swf::DefineFont3& font, char32_t c) {
  auto it = std::lower_bound(font.codes.begin(), font.codes.end(), static_cast<std::uint16_t>(c));
  // The check compares against the full code point, so a character above U+FFFF is reported
  // missing even when its truncated value matches a code.
  if (it == font.codes.end() || *it != c) {
    return std::nullopt;
  }
  return static_cast<std::uint32_t>(it - font.codes.begin());
}

// Scales font units to pixels: a 12697-unit advance at 15 px gives 12697 / 20480 × 15 ≈ 9.30 px.
double advanceOf(const swf::DefineFont3& font, std::uint32_t glyph, double sizePx) {
  const double units =
      font.layout && glyph < font.layout->advances.size() ? font.layout->advances[glyph] : kEm / 2;
  return units / kEm * sizePx;
}

}  // namespace

double lineWidth(const builder::MovieBuilder& movie, std::uint16_t fontId, double sizePx,
                 std::u32string_view text) {
  const swf::DefineFont3& font = fontOf(movie, fontId);
  double width = 0;
  for (char32_t c : text) {
    if (auto g = glyphOf(font, c)) {
      width += advanceOf(font, *g, sizePx);
    }
  }
  return width;
}

swf::DefineText staticLine(const builder::MovieBuilder& movie, std::uint16_t id,
                           std::uint16_t fontId, double sizePx, swf::Rgba color,
                           std::u32string_view text, double x, double baseline) {
  const swf::DefineFont3& font = fontOf(movie, fontId);
  swf::TextRecord record;
  record.fontId = fontId;
  record.color = color;
  // The offsets are 16-bit twips, so x and baseline must stay within about ±1638 px.
  record.xOffset = static_cast<std::int16_t>(builder::toTwips(x));
  record.yOffset = static_cast<std::int16_t>(builder::toTwips(baseline));
  record.textHeight = static_cast<std::uint16_t>(builder::toTwips(sizePx));
  for (char32_t c : text) {
    if (auto g = glyphOf(font, c)) {
      record.glyphs.push_back(swf::GlyphEntry{*g, builder::toTwips(advanceOf(font, *g, sizePx))});
    }
  }
  const double width = lineWidth(movie, fontId, sizePx, text);
  swf::DefineText out;
  out.version = 2;
  out.id = id;
  // The box spans the line's width and runs from one size above the baseline to a quarter size
  // below it; size 25 on baseline 23 gives y −2 to 29.25.
  out.bounds =
      swf::Rect{builder::toTwips(x), builder::toTwips(x + width),
                builder::toTwips(baseline - sizePx), builder::toTwips(baseline + sizePx / 4)};
  out.records.push_back(record);
  return out;
}

}  // namespace movie::placeholder
