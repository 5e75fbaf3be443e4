// The movie's words: what its texts, fields and labels say, and the widths
// the button labels are set to. The fonts carry the glyphs these need.
#pragma once

#include <array>
#include <string_view>

namespace movie::words {

inline constexpr std::u32string_view kTagline = U"Juegos publicitarios";
inline constexpr double kTaglineSize = 25;
inline constexpr double kTaglineAdvance = 200.3;

// The credits, two lines that both link to the maker's site.
inline constexpr std::u32string_view kCreditsLine1 = U"juego desarrollado por";
inline constexpr std::u32string_view kCreditsLine2 = U"plindova";
inline constexpr std::string_view kMakerSite = "https://www.plindova.com/";

inline constexpr std::u32string_view kTitle = U"vortamel\u00EDa";

inline constexpr std::array<std::u32string_view, 7> kInstructions = {
    U"UTILIZA LOS BOTONES PARA MOVER,",
    U"RECORTAR Y PROBAR LA LLAVE. ES",
    U"NECESARIO RECORTAR LA LLAVE",
    U"PARA QUE SU FORMA ENCAJE EN LA",
    U"CERRADURA. S\u00D3LO TENDR\u00C1S UNOS",
    U"SEGUNDOS PARA VER EL",
    U"MECANISMO DE LA CERRADURA.",
};

inline constexpr std::u32string_view kLabelOpened = U"Abiertos de 5:";
inline constexpr std::u32string_view kLabelKeysUsed = U"Llaves usadas";
inline constexpr std::u32string_view kLabelAttempts = U"Intentos";

// The end sign's four verdicts.
inline constexpr std::array<std::u32string_view, 4> kEndMessages = {
    U"Has superado la prueba correctamente. Pulsa reiniciar para una nueva partida.",
    U"Has superado la prueba pero has necesitado demasiados intentos, trata de mejorar. "
    U"Pulsa reiniciar para una nueva partida.",
    U"Has superado la prueba pero has necesitado demasiadas llaves, trata de mejorar. "
    U"Pulsa reiniciar para una nueva partida.",
    U"Has superado la prueba pero has necesitado muchas llaves y muchos intentos, trata de "
    U"mejorar. Pulsa reiniciar para una nueva partida.",
};

// One line of a button label: its words, size, the left end of its first
// advance and its baseline (from the face's centre), and its total advance.
struct LabelLine {
  std::u32string_view text;
  double size;
  double x, baseline;
  double advance;
};

inline constexpr LabelLine kPlay{U"JUGAR", 15, -29, 3.6, 57.0};
inline constexpr LabelLine kOpen{U"ABRIR", 15, -26, 3.6, 50.6};
inline constexpr LabelLine kFile{U"LIMAR", 15, -26, 3.6, 51.0};
// "OTRA LLAVE" at rest; over and down it stands 1 px higher.
inline constexpr LabelLine kAnother{U"OTRA", 13, -20, -3.4, 38.25};
inline constexpr LabelLine kKey{U"LLAVE", 13, -22, 11.6, 43.8};
inline constexpr double kAnotherKeyRise = 1;
inline constexpr LabelLine kRestart{U"REINICIAR", 13, -37, 4.6, 72.9};
inline constexpr LabelLine kCut{U"RECORTAR", 12, -35, 2.7, 70.0};
inline constexpr LabelLine kLeft{U"<<<", 20, -25, 6.7, 49.95};
inline constexpr LabelLine kRight{U">>>", 20, -25, 6.7, 49.95};

inline constexpr std::array<LabelLine, 9> kLabelLines = {kPlay,    kOpen, kFile, kAnother, kKey,
                                                         kRestart, kCut,  kLeft, kRight};

}  // namespace movie::words
