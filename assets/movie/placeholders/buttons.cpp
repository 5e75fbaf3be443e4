// Placeholder buttons: the two rounded faces and the eight buttons with
// their ids, schemes and labels, centred on the face.
#include <string>

#include "assets/builder/pose.h"
#include "assets/builder/shape_builder.h"
#include "assets/movie/ids.h"
#include "assets/movie/movie_parts.h"
#include "assets/movie/placeholders/placeholder_text.h"

namespace movie {

namespace {

constexpr swf::Rgba kWhite{255, 255, 255, 255};
constexpr swf::Rgba kTeal{0x0a, 0x5f, 0x73, 255};

// An 80 x 40 rounded rectangle centred on the origin. The straight edges stop 4.65 short of each
// corner horizontally, and 5.9 (top) or 5.85 (bottom) short vertically. Each corner is one
// quadratic curve whose control point is the box corner.
swf::DefineShape face(std::uint16_t id, swf::Rgba color) {
  return builder::ShapeBuilder()
      .fill(color)
      .moveTo(-40 + 4.65, -20)
      .lineTo(40 - 4.65, -20)
      .curveTo(40, -20, 40, -20 + 5.9)
      .lineTo(40, 20 - 5.85)
      .curveTo(40, 20, 40 - 4.65, 20)
      .lineTo(-40 + 4.65, 20)
      .curveTo(-40, 20, -40, 20 - 5.85)
      .lineTo(-40, -20 + 5.9)
      .curveTo(-40, -20, -40 + 4.65, -20)
      .build(id);
}

// size is the label's font size. upLabel and activeLabel are the ids of the two text characters
// defined for each button.
struct ButtonSpec {  // NOLINT(clang-analyzer-optin.performance.Padding): a table, read in order
  std::uint16_t id;
  std::u32string label;
  bool light;  // light face at rest
  double size;
  bool arrow;  // origin at the middle of the face's bottom edge
  std::uint16_t upLabel, activeLabel;
};

// active sets over, down and hitTest together, so the records drawn on hover or press also form
// the hit area. up alone marks the resting records.
swf::ButtonRecord record(bool up, bool active, std::uint16_t character, std::uint16_t depth,
                         double y) {
  swf::ButtonRecord r;
  r.up = up;
  r.over = active;
  r.down = active;
  r.hitTest = active;
  r.characterId = character;
  r.depth = depth;
  r.matrix = builder::toMatrix(builder::Pose::at(0, y));
  r.colorTransform = builder::opaqueTransform();
  return r;
}

}  // namespace

void addButtons(MovieBuilder& movie) {
  movie.define(face(ids::kButtonFaceLight, kWhite));
  movie.define(face(ids::kButtonFaceDark, kTeal));
  const ButtonSpec buttons[] = {
      {ids::kButtonPlay, U"JUGAR", true, 15, false, 62, 64},
      {ids::kButtonRight, U">>>", false, 20, true, 70, 71},
      {ids::kButtonOpen, U"ABRIR", true, 15, false, 74, 75},
      {ids::kButtonFile, U"LIMAR", true, 15, false, 78, 79},
      {ids::kButtonAnotherKey, U"OTRA LLAVE", true, 11, false, 82, 83},
      {ids::kButtonCut, U"RECORTAR", false, 12, false, 86, 87},
      {ids::kButtonLeft, U"<<<", false, 20, true, 90, 91},
      {ids::kButtonRestart, U"REINICIAR", true, 13, false, 166, 167},
  };
  for (const ButtonSpec& b : buttons) {
    // The face spans y -20 to 20, so shifting every record up by 20 puts the origin on the face's
    // bottom edge.
    const double centre = b.arrow ? -20 : 0;
    const double width = placeholder::lineWidth(movie, ids::kBankGothicFont, b.size, b.label);
    // The label is centred by its measured width. Its baseline sits 0.35 of the font size below
    // the face's centre, e.g. 15 → 5.25.
    const double x = -width / 2, baseline = b.size * 0.35;
    // A light button shows teal text on the white face at rest and white text on teal when active;
    // a dark button shows the reverse.
    const swf::Rgba restColor = b.light ? kTeal : kWhite;
    const swf::Rgba activeColor = b.light ? kWhite : kTeal;
    movie.define(placeholder::staticLine(movie, b.upLabel, ids::kBankGothicFont, b.size, restColor,
                                         b.label, x, baseline));
    movie.define(placeholder::staticLine(movie, b.activeLabel, ids::kBankGothicFont, b.size,
                                         activeColor, b.label, x, baseline));
    const std::uint16_t restFace = b.light ? ids::kButtonFaceLight : ids::kButtonFaceDark;
    const std::uint16_t activeFace = b.light ? ids::kButtonFaceDark : ids::kButtonFaceLight;
    swf::DefineButton2 button;
    button.id = b.id;
    // Depths 1 and 2 hold the resting face and label, shown only in the up state; depths 3 and 4
    // hold the active pair, shown in over, down and hit.
    button.records = {
        record(true, false, restFace, 1, centre), record(true, false, b.upLabel, 2, centre),
        record(false, true, activeFace, 3, centre), record(false, true, b.activeLabel, 4, centre)};
    movie.define(button);
  }
}

}  // namespace movie
