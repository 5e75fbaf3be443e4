// Placeholder texts: every field and static text with its id, box, font,
// size, colour and words, set in whatever fonts the movie holds.
#include <string>

#include "assets/builder/pose.h"
#include "assets/movie/ids.h"
#include "assets/movie/movie_parts.h"
#include "assets/movie/placeholders/placeholder_text.h"

namespace movie {

namespace {

// Defines the placeholder edit fields from one table, the two tagline copies, and the instructions
// as one static text of seven centred lines. The static texts are measured and set through
// placeholder::lineWidth and staticLine, so the fonts they name must already be defined in the
// movie, because the font lookup throws otherwise.
constexpr swf::Rgba kWhite{255, 255, 255, 255};
constexpr swf::Rgba kTitleBlue{0x54, 0x64, 0x8c, 255};

enum class Align : std::uint8_t { Left = 0, Centre = 2 };

// One row per field. The left and top of the bounds are fixed at −2 px, an empty text leaves the
// field without initial text, and html marks text given as markup.
struct Field {  // NOLINT(clang-analyzer-optin.performance.Padding): a table, read in order
  std::uint16_t id;
  std::uint16_t font;
  double size;
  swf::Rgba color;
  Align align;
  bool multiline;  // also wraps words
  bool selectable;
  double right, bottom;  // the rectangle runs from (-2, -2) to here
  std::string text;
  bool html = false;
};

swf::DefineEditText editText(const Field& f) {
  swf::DefineEditText t;
  t.id = f.id;
  // −40 twips is the −2 px corner; right and bottom are converted from pixels.
  t.bounds = swf::Rect{-40, builder::toTwips(f.right), -40, builder::toTwips(f.bottom)};
  t.wordWrap = f.multiline;
  t.multiline = f.multiline;
  t.readOnly = true;
  t.noSelect = !f.selectable;
  t.useOutlines = true;
  t.html = f.html;
  t.fontId = f.font;
  t.fontHeight = static_cast<std::uint16_t>(builder::toTwips(f.size));
  t.textColor = f.color;
  // The alignment byte is 0 or 2 from Align, with no margins or indent and 40 twips (2 px) of
  // leading.
  t.layout = swf::EditTextLayout{static_cast<std::uint8_t>(f.align), 0, 0, 0, 40};
  if (!f.text.empty()) {
    t.initialText = f.text;
  }
  return t;
}

// Builds two centred, white, size-14 paragraphs, each of which wraps its words in the same link.
std::string creditsHtml() {
  auto line = [](const char* words) {
    return std::string(
               "<p align=\"center\"><font face=\"Balloon Bd BT\" size=\"14\" "
               "color=\"#ffffff\" letterSpacing=\"0.000000\" kerning=\"1\">"
               "<a href=\"https://plindova.example/\" target=\"_blank\">") +
           words + "</a></font></p>";
  };
  return line("juego desarrollado por") + line("plindova");
}

}  // namespace

void addTexts(MovieBuilder& movie) {
  const std::uint16_t bank = ids::kBankGothicFont;
  const std::string endWords = "Pulsa reiniciar para una nueva partida.";
  const Field fields[] = {
      {ids::kTitleTextIntro, bank, 20, kTitleBlue, Align::Centre, false, true, 163.95, 22.85,
       "vortamel\u00eda"},
      {ids::kTitleTextGame, bank, 20, kTitleBlue, Align::Centre, false, true, 163.95, 22.85,
       "vortamel\u00eda"},
      {ids::kCreditsText, ids::kBalloonFont, 14, kWhite, Align::Centre, true, false, 145.65, 41.3,
       creditsHtml(), true},
      {ids::kLabelOpened, bank, 20, kWhite, Align::Left, false, true, 161, 22.85, "Abiertos de 5:"},
      {ids::kLabelKeysUsed, bank, 20, kWhite, Align::Left, false, true, 163.95, 22.85,
       "Llaves usadas"},
      {ids::kLabelAttempts, bank, 20, kWhite, Align::Centre, false, true, 98, 22.85, "Intentos"},
      {ids::kCounterOpened, bank, 20, kWhite, Align::Centre, true, true, 39, 22.85, ""},
      {ids::kCounterKeysUsed, bank, 20, kWhite, Align::Centre, true, true, 39, 22.85, ""},
      {ids::kCounterAttempts, bank, 20, kWhite, Align::Centre, true, true, 87.05, 22.85, ""},
      {ids::kEndMessage1, bank, 25, kWhite, Align::Centre, true, true, 215, 196.7,
       "Has superado la prueba correctamente. " + endWords},
      {ids::kEndMessage2, bank, 18, kWhite, Align::Centre, true, true, 195, 166.4,
       "Has superado la prueba pero has necesitado demasiados intentos, trata de mejorar. " +
           endWords},
      {ids::kEndMessage3, bank, 18, kWhite, Align::Centre, true, true, 195, 166.4,
       "Has superado la prueba pero has necesitado demasiadas llaves, trata de mejorar. " +
           endWords},
      {ids::kEndMessage4, bank, 18, kWhite, Align::Centre, true, true, 198, 187.2,
       "Has superado la prueba pero has necesitado muchas llaves y muchos intentos, trata de "
       "mejorar. " +
           endWords},
  };
  for (const Field& f : fields) {
    swf::DefineEditText t = editText(f);
    // Only the credits field starts further left, at −10.65 px instead of the table's −2.
    if (f.id == ids::kCreditsText) {
      t.bounds.xMin = builder::toTwips(-10.65);
    }
    movie.define(t);
  }

  const std::u32string tagline = U"Juegos publicitarios";
  // Two copies of the same tagline at x 0, baseline 23 and size 25, differing only in colour.
  movie.define(placeholder::staticLine(movie, ids::kTaglineMagenta, ids::kBalloonFont, 25,
                                       {0xa1, 0x32, 0x58, 255}, tagline, 0, 23));
  movie.define(placeholder::staticLine(movie, ids::kTaglineGrey, ids::kBalloonFont, 25,
                                       {0xcc, 0xcc, 0xcc, 255}, tagline, 0, 23));

  const std::u32string lines[] = {U"UTILIZA LOS BOTONES PARA MOVER,",
                                  U"RECORTAR Y PROBAR LA LLAVE. ES",
                                  U"NECESARIO RECORTAR LA LLAVE",
                                  U"PARA QUE SU FORMA ENCAJE EN LA",
                                  U"CERRADURA. S\u00d3LO TENDR\u00c1S UNOS",
                                  U"SEGUNDOS PARA VER EL",
                                  U"MECANISMO DE LA CERRADURA."};
  // Baselines from 12 to 118 px, 17 or 18 px apart.
  const double baselines[] = {12, 30, 47, 65, 83, 100, 118};
  swf::DefineText instructions;
  instructions.version = 2;
  instructions.id = ids::kInstructionsText;
  // Fixed bounds enclose all seven lines; they are not measured from the records.
  instructions.bounds = swf::Rect{builder::toTwips(4.55), builder::toTwips(308.95),
                                  builder::toTwips(2.35), builder::toTwips(121.65)};
  for (std::size_t i = 0; i < std::size(lines); ++i) {
    const double width = placeholder::lineWidth(movie, bank, 15, lines[i]);
    // The text with id 1 is only a carrier. Its single record, with offsets and glyphs, goes into
    // the combined text, and its bounds are dropped.
    const swf::DefineText line = placeholder::staticLine(movie, 1, bank, 15, kWhite, lines[i],
                                                         156 - width / 2, baselines[i]);
    instructions.records.push_back(line.records.front());
  }
  movie.define(instructions);
}

}  // namespace movie
