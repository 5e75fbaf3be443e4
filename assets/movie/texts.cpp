// The movie's texts: the tagline's two copies, the instructions, and the
// thirteen fields (titles, counter labels, counters, credits, the end
// sign's verdicts). Other pieces place them.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "assets/fonts/text_runs.h"
#include "assets/movie/ids.h"
#include "assets/movie/movie_fonts.h"
#include "assets/movie/movie_parts.h"
#include "assets/movie/words.h"

namespace movie {
namespace {

// Defines the movie's texts from the shared word lists and imported fonts: two tagline copies in
// different colours, the instructions as one static text of centred lines, and thirteen read-only
// edit fields built from one table. Words are held as UTF-32 and converted to UTF-8 for field text
// and markup. Static text is set through the fonts library, while field definitions are filled in
// directly. An advanced anti-aliasing tag goes with the instructions and with html fields.
constexpr swf::Rgba kWhite{0xff, 0xff, 0xff, 0xff};
constexpr swf::Rgba kTitleBlue{0x54, 0x64, 0x8c, 0xff};
constexpr swf::Rgba kMagenta{0xa1, 0x32, 0x58, 0xff};
constexpr swf::Rgba kGrey{0xcc, 0xcc, 0xcc, 0xff};

constexpr double kTaglineBaseline = 23;
// The instructions' lines are centred on this axis, on whole-pixel baselines
// one line step (ascent, descent and 2 px of leading at 15 px) apart.
constexpr double kInstructionsAxis = 156;
constexpr double kInstructionsSize = 15;
constexpr double kInstructionsFirstBaseline = 12;
constexpr double kLeading = 2;

// Encodes each code point as UTF-8 in one to three bytes; U+00ED becomes 0xC3 0xAD, from 0xC0 |
// (0xED >> 6) and 0x80 | (0xED & 0x3F).
std::string utf8(std::u32string_view text) {
  std::string out;
  for (const char32_t c : text) {
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

// Sets the tagline at x 0 on baseline 23 at the shared tagline size; only the colour differs
// between the two copies.
void defineTagline(MovieBuilder& movie, std::uint16_t id, swf::Rgba color) {
  movie.define(fonts::staticText(id, balloonFont().font, words::kTaglineSize, color,
                                 {{words::kTagline, 0, kTaglineBaseline}}));
}

void defineInstructions(MovieBuilder& movie) {
  const fonts::ImportedFont& font = bankGothicFont();
  const swf::FontLayout& metrics = *font.font.layout;
  // The line step in pixels is the face height scaled to 15 px plus 2 px of leading. If ascent
  // plus descent were exactly one em, the step would be 17 px.
  const double step =
      (metrics.ascent + metrics.descent) * kInstructionsSize / fonts::kEmUnits + kLeading;
  std::vector<fonts::StaticLine> lines;
  for (size_t i = 0; i < words::kInstructions.size(); ++i) {
    const std::u32string_view text = words::kInstructions[i];
    const double advance = fonts::lineAdvance(fonts::setLine(font.font, text, kInstructionsSize));
    // Each baseline is rounded from the unrounded running value, so rounding errors do not add up;
    // with a 17.4 px step, line i = 2 lands at round(46.8) = 47.
    const double baseline = std::round(kInstructionsFirstBaseline + static_cast<double>(i) * step);
    // The left end is placed so that the measured advance is centred on x 156.
    lines.push_back({text, kInstructionsAxis - advance / 2, baseline});
  }
  movie.define(
      fonts::staticText(ids::kInstructionsText, font.font, kInstructionsSize, kWhite, lines),
      {fonts::advancedAntiAliasing(ids::kInstructionsText)});
}

// Unscoped, so the values convert directly into the layout's alignment byte.
enum Align : std::uint8_t { kLeft = 0, kCentre = 2 };

struct FieldSpec {
  std::uint16_t id;
  std::uint16_t fontId;
  swf::Rgba color;
  Align align;
  bool multiline, wordWrap, selectable, html;
  double size;
  double x0, x1, y0, y1;  // the rectangle, from the placement point
  std::optional<std::string> text;
};

// Converts pixels to twips, rounded to the nearest: 22.85 px gives 457 and −10.65 px gives −213.
swf::Twips twips(double px) { return static_cast<swf::Twips>(std::lround(px * 20)); }

void defineField(MovieBuilder& movie, const FieldSpec& spec) {
  swf::DefineEditText def;
  def.id = spec.id;
  def.bounds = swf::Rect{twips(spec.x0), twips(spec.x1), twips(spec.y0), twips(spec.y1)};
  def.wordWrap = spec.wordWrap;
  def.multiline = spec.multiline;
  def.readOnly = true;  // the game writes them; the player cannot type
  def.noSelect = !spec.selectable;
  def.html = spec.html;
  def.useOutlines = true;  // embedded fonts
  def.fontId = spec.fontId;
  def.fontHeight = static_cast<std::uint16_t>(twips(spec.size));
  def.textColor = spec.color;
  // 2 px of leading, which is 40 twips.
  def.layout = swf::EditTextLayout{spec.align, 0, 0, 0, static_cast<std::int16_t>(twips(kLeading))};
  // A nullopt text leaves the field with no initial text.
  def.initialText = spec.text;
  std::vector<swf::Tag> companions;
  // Only html fields get the anti-aliasing companion tag, and in this table that is only the
  // credits.
  if (spec.html) {
    companions.push_back(fonts::advancedAntiAliasing(spec.id));
  }
  movie.define(def, std::move(companions));
}

// Two centred paragraphs, each one link to the maker's site.
std::string creditsHtml() {
  std::string html;
  // Each line becomes its own centred paragraph, with the link target from kMakerSite and the
  // words converted to UTF-8.
  for (const std::u32string_view line : {words::kCreditsLine1, words::kCreditsLine2}) {
    html += R"(<p align="center"><font face="Balloon Bd BT" size="14" color="#ffffff" )"
            R"(letterSpacing="0.000000" kerning="1"><a href=")";
    html += words::kMakerSite;
    html += R"(" target="_blank">)" + utf8(line) + "</a></font></p>";
  }
  return html;
}

}  // namespace

void addTexts(MovieBuilder& movie) {
  defineTagline(movie, ids::kTaglineMagenta, kMagenta);
  defineTagline(movie, ids::kTaglineGrey, kGrey);
  defineInstructions(movie);

  const std::uint16_t bank = ids::kBankGothicFont;
  const std::string title = utf8(words::kTitle);
  // Columns are id, font, colour, alignment, multiline, word wrap, selectable, html, size, then
  // x0, x1, y0 and y1 in pixels, then the text. Only the counters and end messages wrap; the
  // credits are multiline without wrap.
  const FieldSpec fields[] = {
      {ids::kTitleTextIntro, bank, kTitleBlue, kCentre, false, false, true, false, 20, -2, 163.95,
       -2, 22.85, title},
      {ids::kTitleTextGame, bank, kTitleBlue, kCentre, false, false, true, false, 20, -2, 163.95,
       -2, 22.85, title},
      {ids::kCreditsText, ids::kBalloonFont, kWhite, kCentre, true, false, false, true, 14, -10.65,
       145.65, -2, 41.3, creditsHtml()},
      {ids::kLabelOpened, bank, kWhite, kLeft, false, false, true, false, 20, -2, 161, -2, 22.85,
       utf8(words::kLabelOpened)},
      {ids::kLabelKeysUsed, bank, kWhite, kLeft, false, false, true, false, 20, -2, 163.95, -2,
       22.85, utf8(words::kLabelKeysUsed)},
      {ids::kLabelAttempts, bank, kWhite, kCentre, false, false, true, false, 20, -2, 98, -2, 22.85,
       utf8(words::kLabelAttempts)},
      // The counters start empty: the game screen's set-up writes them.
      {ids::kCounterOpened, bank, kWhite, kCentre, true, true, true, false, 20, -2, 39, -2, 22.85,
       std::nullopt},
      {ids::kCounterKeysUsed, bank, kWhite, kCentre, true, true, true, false, 20, -2, 39, -2, 22.85,
       std::nullopt},
      {ids::kCounterAttempts, bank, kWhite, kCentre, true, true, true, false, 20, -2, 87.05, -2,
       22.85, std::nullopt},
      {ids::kEndMessage1, bank, kWhite, kCentre, true, true, true, false, 25, -2, 215, -2, 196.7,
       utf8(words::kEndMessages[0])},
      {ids::kEndMessage2, bank, kWhite, kCentre, true, true, true, false, 18, -2, 195, -2, 166.4,
       utf8(words::kEndMessages[1])},
      {ids::kEndMessage3, bank, kWhite, kCentre, true, true, true, false, 18, -2, 195, -2, 166.4,
       utf8(words::kEndMessages[2])},
      {ids::kEndMessage4, bank, kWhite, kCentre, true, true, true, false, 18, -2, 198, -2, 187.2,
       utf8(words::kEndMessages[3])},
  };
  for (const FieldSpec& field : fields) {
    defineField(movie, field);
  }
}

}  // namespace movie
