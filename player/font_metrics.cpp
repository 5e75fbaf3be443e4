/*
 * Answers glyph, advance, kerning and line-height queries for one DefineFont3, dividing its layout
 * values by 20480 to get ems; the font is held by reference, so it must outlive this object.
 */
#include "player/font_metrics.h"

#include <algorithm>

namespace player {
namespace {

constexpr double kEmUnits = 20480;  // glyph space units per em

}  // namespace

FontMetrics::FontMetrics(const swf::DefineFont3& font) : font_(font) {
  if (font.layout) {
    for (const swf::KerningRecord& k : font.layout->kerning) {
      // Each pair packs into one 32-bit key, first code in the high half, so the sorted vector can
      // be binary-searched.
      kerning_.emplace_back(key(k.code1, k.code2), k.adjustment);
    }
    std::sort(kerning_.begin(), kerning_.end());
  }
}

std::optional<std::uint32_t> FontMetrics::glyph(char32_t c) const {
  // Assumes codes ascend; the glyph index is the position found.
  const auto it = std::lower_bound(font_.codes.begin(), font_.codes.end(), c);
  if (it == font_.codes.end() || *it != c) {
    return std::nullopt;
  }
  return static_cast<std::uint32_t>(it - font_.codes.begin());
}

double FontMetrics::advance(std::uint32_t index) const {
  if (!font_.layout || index >= font_.layout->advances.size()) {
    return 0;
  }
  return font_.layout->advances[index] / kEmUnits;
}

double FontMetrics::kerning(char32_t first, char32_t second) const {
  // Codes above 0xFFFF can't fit a 16-bit half of the key, so they never kern.
  if (first > 0xFFFF || second > 0xFFFF) {
    return 0;
  }
  const std::uint32_t k = key(first, second);
  // Searching with the smallest int16 lands on the first entry of that key; an adjustment of 1024
  // gives 0.05 em.
  const auto it =
      std::lower_bound(kerning_.begin(), kerning_.end(), std::make_pair(k, std::int16_t{-32768}));
  return it != kerning_.end() && it->first == k ? it->second / kEmUnits : 0;
}

double FontMetrics::ascent() const { return font_.layout ? font_.layout->ascent / kEmUnits : 0; }

double FontMetrics::descent() const { return font_.layout ? font_.layout->descent / kEmUnits : 0; }

}  // namespace player
