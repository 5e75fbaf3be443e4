// A font's layout as the text layout reads it: glyph lookup by character,
// advances, kerning pairs, ascent and descent, all in ems.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "swf/types.h"

namespace player {

class FontMetrics {
 public:
  explicit FontMetrics(const swf::DefineFont3& font);

  // The glyph index of a character; none when the font lacks it.
  [[nodiscard]] std::optional<std::uint32_t> glyph(char32_t c) const;
  // In ems.
  [[nodiscard]] double advance(std::uint32_t index) const;
  // Added to the first character's advance when the second follows it.
  [[nodiscard]] double kerning(char32_t first, char32_t second) const;
  [[nodiscard]] double ascent() const;
  [[nodiscard]] double descent() const;
  [[nodiscard]] const swf::DefineFont3& font() const { return font_; }

 private:
  static std::uint32_t key(char32_t a, char32_t b) {
    return (static_cast<std::uint32_t>(a) << 16) | static_cast<std::uint32_t>(b);
  }
  const swf::DefineFont3& font_;
  std::vector<std::pair<std::uint32_t, std::int16_t>> kerning_;
};

}  // namespace player
