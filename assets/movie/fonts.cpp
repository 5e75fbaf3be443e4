// The two fonts. Their faces come from Debian's packages: Jura Light stands
// in for the wide, squarish "BankGothic Lt BT", Comic Neue Bold for the
// hand-lettered "Balloon Bd BT". Both keep the metrics our layout relies on
// and are widened or narrowed to the widths our texts were set to.
#include <string>
#include <vector>

#include "assets/fonts/faces.h"
#include "assets/fonts/text_runs.h"
#include "assets/movie/ids.h"
#include "assets/movie/movie_fonts.h"
#include "assets/movie/movie_parts.h"
#include "assets/movie/words.h"

namespace movie {
namespace {

// Jura's capitals drawn this much wider come near the wide face the labels
// need; the fitting then trims each label glyph to the exact widths. Its
// lowercase widens less, so that the counter labels stay inside their
// fields and every word of the end messages inside its sign.
constexpr double kBankGothicCapitalScale = 1.28;
constexpr double kBankGothicLowercaseScale = 1.15;

std::vector<char32_t> bankGothicCodes() {
  std::vector<char32_t> codes;
  for (char32_t c = 0x20; c <= 0x7E; ++c) {
    codes.push_back(c);
  }
  for (char32_t c = 0xA0; c <= 0xFF; ++c) {
    codes.push_back(c);
  }
  const char32_t more[] = {0x0106, 0x0107, 0x010C, 0x010D, 0x0111, 0x011E, 0x011F, 0x0130, 0x0131,
                           0x0141, 0x0142, 0x0152, 0x0153, 0x015E, 0x015F, 0x0160, 0x0161, 0x0178,
                           0x017D, 0x017E, 0x0192, 0x02C6, 0x02C7, 0x02D8, 0x02D9, 0x02DA, 0x02DB,
                           0x02DC, 0x02DD, 0x0394, 0x03A9, 0x03BC, 0x03C0, 0x2013, 0x2014, 0x2018,
                           0x2019, 0x201A, 0x201C, 0x201D, 0x201E, 0x2020, 0x2021, 0x2022, 0x2026,
                           0x2030, 0x2039, 0x203A, 0x20A3, 0x20AC, 0x2122, 0x2126, 0x2202, 0x220F,
                           0x2211, 0x2215, 0x221A, 0x221E, 0x222B, 0x2260, 0x2264, 0x2265};
  codes.insert(codes.end(), std::begin(more), std::end(more));
  return codes;
}

// Only the characters of the texts set in it, and the two spaces.
std::vector<char32_t> balloonCodes() {
  std::vector<char32_t> codes = {U' ', 0xA0};
  for (const std::u32string_view text :
       {words::kTagline, words::kCreditsLine1, words::kCreditsLine2}) {
    codes.insert(codes.end(), text.begin(), text.end());
  }
  return codes;
}

// Every button label keeps its advance.
std::vector<fonts::AdvanceTarget> labelTargets() {
  std::vector<fonts::AdvanceTarget> targets;
  targets.reserve(words::kLabelLines.size());
  for (const words::LabelLine& line : words::kLabelLines) {
    targets.push_back({std::u32string(line.text), line.size, line.advance});
  }
  return targets;
}

fonts::ImportedFont importBankGothic() {
  fonts::FontRequest request{.facePath = fonts::juraLightPath(),
                             .id = ids::kBankGothicFont,
                             .name = "BankGothic Lt BT",
                             .fullName = "BankGothic Lt BT Light",
                             .ascent = 0.8076,
                             .descent = 0.2363,
                             .leading = 0.0439,
                             .codes = bankGothicCodes(),
                             .upperScale = kBankGothicCapitalScale,
                             .lowerScale = kBankGothicLowercaseScale,
                             .targets = labelTargets(),
                             .curveTolerance = fonts::kCurveTolerance};
  return fonts::importFont(request);
}

fonts::ImportedFont importBalloon() {
  fonts::FontRequest request{.facePath = fonts::comicNeueBoldPath(),
                             .id = ids::kBalloonFont,
                             .name = "Balloon Bd BT",
                             .fullName = "Balloon Bd BT Bold",
                             .ascent = 0.9248,
                             .descent = 0.2363,
                             .leading = 0.1611,
                             .codes = balloonCodes(),
                             .upperScale = 1,
                             .lowerScale = 1,
                             .targets = {},
                             .curveTolerance = fonts::kCurveTolerance};
  // One scale for the whole face, the one that sets the tagline to its width.
  const fonts::ImportedFont natural = fonts::importFont(request);
  const double scale = words::kTaglineAdvance /
                       fonts::exactLineAdvance(natural.font, words::kTagline, words::kTaglineSize);
  request.upperScale = request.lowerScale = scale;
  return fonts::importFont(request);
}

void defineFont(MovieBuilder& movie, const fonts::ImportedFont& font) {
  movie.define(font.font, {swf::Tag{font.fontName}, swf::Tag{font.alignZones}});
}

}  // namespace

const fonts::ImportedFont& bankGothicFont() {
  static const fonts::ImportedFont font = importBankGothic();
  return font;
}

const fonts::ImportedFont& balloonFont() {
  static const fonts::ImportedFont font = importBalloon();
  return font;
}

void addFonts(MovieBuilder& movie) {
  defineFont(movie, balloonFont());
  defineFont(movie, bankGothicFont());
}

}  // namespace movie
