// The two button faces, the labels and the eight buttons. A button shows
// its face and label in its scheme's colours at rest, and the other
// scheme's colours while the pointer is over it or presses it; it is hit
// exactly where its pressed face and label lie.
#include <vector>

#include "assets/builder/shape_builder.h"
#include "assets/fonts/text_runs.h"
#include "assets/movie/ids.h"
#include "assets/movie/movie_fonts.h"
#include "assets/movie/movie_parts.h"
#include "assets/movie/words.h"

namespace movie {
namespace {

constexpr swf::Rgba kLight{0xff, 0xff, 0xff, 0xff};
constexpr swf::Rgba kTeal{0x0a, 0x5f, 0x73, 0xff};

// An 80 x 40 face centred on its origin; each corner is one quadratic
// curve controlled by the corner, leaving the horizontal edge 4.65 px from
// it and meeting the vertical edge 5.9 px (upper) or 5.85 px (lower) away.
swf::DefineShape buttonFace(std::uint16_t id, swf::Rgba color) {
  constexpr double kHalfW = 40, kHalfH = 20;
  constexpr double kAlong = 4.65, kUpper = 5.9, kLower = 5.85;
  return builder::ShapeBuilder()
      .fill(color)
      .moveTo(-kHalfW + kAlong, -kHalfH)
      .lineTo(kHalfW - kAlong, -kHalfH)
      .curveTo(kHalfW, -kHalfH, kHalfW, -kHalfH + kUpper)
      .lineTo(kHalfW, kHalfH - kLower)
      .curveTo(kHalfW, kHalfH, kHalfW - kAlong, kHalfH)
      .lineTo(-kHalfW + kAlong, kHalfH)
      .curveTo(-kHalfW, kHalfH, -kHalfW, kHalfH - kLower)
      .lineTo(-kHalfW, -kHalfH + kUpper)
      .curveTo(-kHalfW, -kHalfH, -kHalfW + kAlong, -kHalfH)
      .close()
      .build(id);
}

enum class Scheme : std::uint8_t { Light, Dark };

struct ButtonSpec {
  std::uint16_t id;
  std::uint16_t upLabel, overLabel, downLabel;
  Scheme scheme;
  bool risesWhenPointed;  // "OTRA LLAVE"
  bool originAtBottom;    // the arrows
  std::vector<words::LabelLine> lines;
};

void defineLabel(MovieBuilder& movie, std::uint16_t id, const ButtonSpec& spec, swf::Rgba color,
                 double rise) {
  std::vector<fonts::StaticLine> lines;
  for (const words::LabelLine& line : spec.lines) {
    lines.push_back({line.text, line.x, line.baseline - rise});
  }
  movie.define(fonts::staticText(id, bankGothicFont().font, spec.lines.front().size, color, lines),
               {fonts::advancedAntiAliasing(id)});
}

swf::ButtonRecord record(std::uint16_t character, std::uint16_t depth, bool up, bool over,
                         bool down, bool hit, const ButtonSpec& spec) {
  swf::ButtonRecord r;
  r.up = up;
  r.over = over;
  r.down = down;
  r.hitTest = hit;
  r.characterId = character;
  r.depth = depth;
  // The arrows' face and label stand 20 px above their origin.
  if (spec.originAtBottom) {
    r.matrix.translateY = -20 * 20;
  }
  return r;
}

void defineButton(MovieBuilder& movie, const ButtonSpec& spec) {
  const bool light = spec.scheme == Scheme::Light;
  const swf::Rgba restLabel = light ? kTeal : kLight;
  const swf::Rgba pointedLabel = light ? kLight : kTeal;
  const std::uint16_t restFace = light ? ids::kButtonFaceLight : ids::kButtonFaceDark;
  const std::uint16_t pointedFace = light ? ids::kButtonFaceDark : ids::kButtonFaceLight;
  const double rise = spec.risesWhenPointed ? words::kAnotherKeyRise : 0;

  defineLabel(movie, spec.upLabel, spec, restLabel, 0);
  defineLabel(movie, spec.overLabel, spec, pointedLabel, rise);
  defineLabel(movie, spec.downLabel, spec, pointedLabel, rise);

  swf::DefineButton2 button;
  button.id = spec.id;
  button.trackAsMenu = false;
  // The hit area is the down picture: the pressed face and its label.
  button.records = {
      record(restFace, 1, true, false, false, false, spec),
      record(spec.upLabel, 2, true, false, false, false, spec),
      record(pointedFace, 1, false, true, true, true, spec),
      record(spec.overLabel, 2, false, true, false, false, spec),
      record(spec.downLabel, 2, false, false, true, true, spec),
  };
  movie.define(button);
}

}  // namespace

void addButtons(MovieBuilder& movie) {
  movie.define(buttonFace(ids::kButtonFaceLight, kLight));
  movie.define(buttonFace(ids::kButtonFaceDark, kTeal));
  const ButtonSpec buttons[] = {
      {ids::kButtonPlay, 62, 64, 65, Scheme::Light, false, false, {words::kPlay}},
      {ids::kButtonRight, 70, 71, 72, Scheme::Dark, false, true, {words::kRight}},
      {ids::kButtonOpen, 74, 75, 76, Scheme::Light, false, false, {words::kOpen}},
      {ids::kButtonFile, 78, 79, 80, Scheme::Light, false, false, {words::kFile}},
      {ids::kButtonAnotherKey,
       82,
       83,
       84,
       Scheme::Light,
       true,
       false,
       {words::kAnother, words::kKey}},
      {ids::kButtonCut, 86, 87, 88, Scheme::Dark, false, false, {words::kCut}},
      {ids::kButtonLeft, 90, 91, 92, Scheme::Dark, false, true, {words::kLeft}},
      {ids::kButtonRestart, 166, 167, 168, Scheme::Light, false, false, {words::kRestart}},
  };
  for (const ButtonSpec& spec : buttons) {
    defineButton(movie, spec);
  }
}

}  // namespace movie
