// Turning a Debian font face into the movie's embedded fonts: outlines,
// advances, bounds, kerning and alignment zones, under our own font name and
// metrics, with the face widened or narrowed to the widths our texts need.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "swf/types.h"

namespace fonts {

// A line of text that must come out exactly this wide (advances and kerning
// added up) once the face is fitted.
struct AdvanceTarget {
  std::u32string text;
  double sizePx = 0;
  double advancePx = 0;
};

// How far, in 1/20480 em, the quadratics that stand for a cubic outline may
// stray from it.
inline constexpr double kCurveTolerance = 3;

struct FontRequest {
  std::string facePath;  // an OpenType, TrueType or Type 1 file
  std::uint16_t id = 0;
  std::string name;      // the font's name, as texts and fields ask for it
  std::string fullName;  // the name with its weight
  // Metrics per em written into the font, in place of the face's own.
  double ascent = 0, descent = 0, leading = 0;
  std::vector<char32_t> codes;  // the characters to carry, any order
  // Horizontal scales of the face: lowercase letters take `lowerScale`,
  // every other glyph `upperScale`.
  double upperScale = 1, lowerScale = 1;
  // Widths that must hold: the glyphs of these texts get the smallest width
  // corrections (in the least-squares sense) that make every target exact.
  std::vector<AdvanceTarget> targets;
  double curveTolerance = kCurveTolerance;
};

struct ImportedFont {
  swf::DefineFont3 font;
  swf::DefineFontName fontName;
  swf::DefineFontAlignZones alignZones;
};

// Throws std::runtime_error when the face cannot be read, lacks one of the
// codes, or a target cannot be met.
ImportedFont importFont(const FontRequest& request);

// Glyph space of an embedded font: 20480 units per em.
inline constexpr double kEmUnits = 20480;

// A float as the 16-bit floats of the alignment zones store it.
std::uint16_t toHalfFloat(float value);

}  // namespace fonts
