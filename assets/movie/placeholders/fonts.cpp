// Placeholder fonts: every glyph a hollow box, so that texts show where
// they stand until the real faces come in.
#include "assets/builder/shape_builder.h"
#include "assets/movie/ids.h"
#include "assets/movie/movie_parts.h"

namespace movie {

namespace {

// Builds the two placeholder faces as DefineFont3 definitions in which every printable glyph is
// one hollow box, and registers each face with a name tag. boxFont fills parallel code, glyph,
// advance and bound lists from one ascending code list, and calls boxGlyph for each non-blank
// code. kEm is glyph units per em, so a metric given as a fraction of the em becomes that fraction
// of 20480; an ascent of 0.9248 gives about 18939 units.
constexpr double kEm = 20480;

// Draws a filled rectangle from 0.7 em above the baseline down to it, inset a tenth of the advance
// on each side, with a smaller hole inside. For a 0.62 em advance, side is 634.88 px and the box
// spans x 63.5 to 571.4. Only the records are kept, so the id given to build is dropped.
swf::Shape boxGlyph(double width) {
  // Glyph space: one pixel of the builder is 20 units, so an em is 1024 px.
  const double top = -0.7 * kEm / 20, side = width / 20;
  swf::DefineShape s = builder::ShapeBuilder()
                           .fill({0, 0, 0, 255})
                           .rect(side * 0.1, top, side * 0.8, -top)
                           .rectHole(side * 0.25, top * 0.85, side * 0.5, -top * 0.7)
                           .build(1);
  swf::Shape glyph;
  glyph.records = s.shape.records;
  return glyph;
}

swf::DefineFont3 boxFont(std::uint16_t id, const char* name, double ascent, double descent,
                         double leading) {
  swf::DefineFont3 font;
  font.id = id;
  font.languageCode = 1;
  font.name = name;
  font.wideOffsets = true;
  swf::FontLayout layout;
  layout.ascent = static_cast<std::int16_t>(ascent * kEm);
  layout.descent = static_cast<std::int16_t>(descent * kEm);
  layout.leading = static_cast<std::int16_t>(leading * kEm);
  std::vector<char32_t> codes;
  // The codes go in ascending order, printable ASCII and then the listed Latin-1 letters, 108 in
  // all. Glyph lookups binary-search this list, so any added code must keep that order.
  for (char32_t c = 0x20; c <= 0x7e; ++c) {
    codes.push_back(c);
  }
  for (char32_t c : {U'\u00a0', U'\u00c1', U'\u00c9', U'\u00cd', U'\u00d1', U'\u00d3', U'\u00da',
                     U'\u00e1', U'\u00e9', U'\u00ed', U'\u00f1', U'\u00f3', U'\u00fa'}) {
    codes.push_back(c);
  }
  for (char32_t c : codes) {
    const bool blank = c == U' ' || c == U'\u00a0';
    const double advance = blank ? 0.3 * kEm : 0.62 * kEm;
    font.codes.push_back(static_cast<std::uint16_t>(c));
    font.glyphs.push_back(blank ? swf::Shape{} : boxGlyph(advance));
    layout.advances.push_back(static_cast<std::int16_t>(advance));
    layout.bounds.push_back(
        swf::Rect{0, static_cast<swf::Twips>(advance), static_cast<swf::Twips>(-0.7 * kEm), 0});
  }
  font.layout = layout;
  return font;
}

}  // namespace

void addFonts(MovieBuilder& movie) {
  movie.define(boxFont(ids::kBalloonFont, "Balloon Bd BT", 0.9248, 0.2363, 0.1611),
               {swf::Tag{swf::DefineFontName{ids::kBalloonFont, "Balloon Bd BT Bold", ""}}});
  movie.define(boxFont(ids::kBankGothicFont, "BankGothic Lt BT", 0.8076, 0.2363, 0.0439),
               {swf::Tag{swf::DefineFontName{ids::kBankGothicFont, "BankGothic Lt BT Light", ""}}});
}

}  // namespace movie
