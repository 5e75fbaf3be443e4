// The cutting machine `S_35`: its picture, a box-shaped body in flat blue-grey shades
// under a rounded housing that carries the cutter, and the yellow bar that comes down
// from the cutter while a cut runs.
#include <array>

#include "assets/builder/pose.h"
#include "assets/movie/game_screen_parts.h"
#include "assets/movie/ids.h"

namespace movie::game_screen {

namespace {

using builder::Point;
using builder::Pose;
using builder::ShapeBuilder;

// Where the picture lies in the clip, and the clip on the stage.
constexpr double kPictureX = -122, kPictureY = -326;
constexpr double kPictureScaleX = 4.773407, kPictureScaleY = 4.618744;
constexpr double kPictureWidth = 93.95, kPictureHeight = 64;
constexpr double kMachineX = 114.45, kMachineY = 405.5;

// Stage pixels per picture unit.
constexpr double kUnitX = kPictureScaleX * ids::kKeyArtScaleX;
constexpr double kUnitY = kPictureScaleY * ids::kKeyArtScaleY;

// A stage point as a point of the picture; the drawing below is laid out on the stage,
// where the key and the bar have their places.
constexpr double px(double stageX) {
  return ((stageX - kMachineX) / ids::kKeyArtScaleX - kPictureX) / kPictureScaleX;
}
constexpr double py(double stageY) {
  return ((stageY - kMachineY) / ids::kKeyArtScaleY - kPictureY) / kPictureScaleY;
}
Point p(double stageX, double stageY) { return {px(stageX), py(stageY)}; }

constexpr swf::Rgba shade(std::uint32_t c) {
  return {static_cast<std::uint8_t>(c >> 16), static_cast<std::uint8_t>(c >> 8),
          static_cast<std::uint8_t>(c), 255};
}

// Stage circles, drawn in picture units (ellipses there).
void circle(ShapeBuilder& s, double x, double y, double r) {
  s.ellipse(px(x), py(y), r / kUnitX, r / kUnitY);
}
void ring(ShapeBuilder& s, double x, double y, double outer, double inner) {
  circle(s, x, y, outer);
  s.ellipseHole(px(x), py(y), inner / kUnitX, inner / kUnitY);
}

// Stage edges of the parts.
constexpr double kBodyTop = 322, kFaceBack = 289;
constexpr double kHousingLeft = 80, kHousingRight = 218, kHousingBottom = 291;
constexpr double kCutterX = 135;

swf::DefineShape machinePicture() {
  ShapeBuilder s;
  const double right = kPictureWidth, bottom = kPictureHeight;
  // The front face, with a lip along its top and a shadow along its foot.
  s.fill(shade(0x5f6d80)).roundedRect(0, py(kBodyTop), right, bottom - py(kBodyTop), 2.5);
  s.fill(shade(0x71809a)).rect(0, py(kBodyTop), right, py(327) - py(kBodyTop));
  s.fill(shade(0x515d6f)).rect(px(66), py(383), px(250.5) - px(66), py(386.5) - py(383));
  // A recessed panel with two knobs and a vent.
  s.fill(shade(0x56637a)).roundedRect(px(76), py(336), px(240) - px(76), py(377) - py(336), 1.5);
  for (double x : {94.0, 116.0}) {
    s.fill(shade(0x3f4a5b));
    circle(s, x, 357.5, 8);
    s.fill(shade(0xa9b6c7));
    circle(s, x, 356.5, 6.5);
    s.fill(shade(0x7f8da1));
    circle(s, x, 356.5, 2.2);
  }
  s.fill(shade(0x404b5c));
  for (int i = 0; i < 5; ++i) {
    const double y = 344 + 6.5 * i;
    s.roundedRect(px(160), py(y), px(226) - px(160), py(y + 3) - py(y), 0.6);
  }
  // The top face, seen from above the front, with the bed the key is laid on.
  s.fill(shade(0x9aa9bd))
      .polygon({p(72, kFaceBack), p(246, kFaceBack), {right, py(kBodyTop)}, {0, py(kBodyTop)}});
  s.fill(shade(0x8797ac)).polygon({p(76, 294), p(243, 294), p(248, 318), p(69, 318)});
  s.fill(shade(0x6f7e94)).polygon({p(76, 294), p(243, 294), p(243.3, 295.5), p(75.6, 295.5)});
  s.fill(shade(0xb3c0d0)).polygon({p(69, 318), p(248, 318), p(248.4, 319.6), p(68.6, 319.6)});
  // The rounded housing over the back of the top face.
  s.fill(shade(0x6f7f96))
      .roundedRect(px(kHousingLeft), 0, px(kHousingRight) - px(kHousingLeft), py(kHousingBottom),
                   6);
  s.fill(shade(0x8090a7))
      .roundedRect(px(kHousingLeft + 3), py(239.5), px(kHousingRight) - px(kHousingLeft + 6),
                   py(245) - py(239.5), 1.5);
  s.fill(shade(0x5d6c82))
      .rect(px(kHousingLeft), py(285), px(kHousingRight) - px(kHousingLeft),
            py(kHousingBottom) - py(285));
  // Its light curved face on the right.
  s.fill(shade(0xc6d0dc))
      .moveTo(px(kHousingRight - 2), py(244))
      .curveTo(px(251), py(246), px(252), py(kHousingBottom))
      .lineTo(px(kHousingRight - 2), py(kHousingBottom))
      .close();
  s.fill(shade(0xaebbcb))
      .moveTo(px(kHousingRight - 2), py(262))
      .curveTo(px(244), py(264), px(246), py(kHousingBottom))
      .lineTo(px(kHousingRight - 2), py(kHousingBottom))
      .close();
  // Screws at the housing's corners.
  s.fill(shade(0x9eacbf));
  for (const auto& [x, y] : std::array<std::array<double, 2>, 4>{{{kHousingLeft + 6, 251},
                                                                  {kHousingRight - 7, 251},
                                                                  {kHousingLeft + 6, 279},
                                                                  {kHousingRight - 7, 279}}}) {
    circle(s, x, y, 2.2);
  }
  // The cutter: a hub, and the slot its bar comes down through onto the blade.
  s.fill(shade(0x262d38))
      .roundedRect(px(kCutterX - 8), py(255), px(kCutterX + 8) - px(kCutterX - 8),
                   py(kHousingBottom) - py(255), 1.5);
  s.fill(shade(0x3a4453));
  circle(s, kCutterX, 251, 9.5);
  s.fill(shade(0xa3b1c4));
  ring(s, kCutterX, 251, 8, 3.2);
  s.fill(shade(0x4a5668));
  circle(s, kCutterX, 251, 2.2);
  // The key symbol: a ring joined to a bar with two teeth.
  s.fill(shade(0x2b333f));
  ring(s, 202, 263, 7.5, 3.6);
  s.polygon({p(170, 260.5), p(195.5, 260.5), p(195.5, 265.5), p(185, 265.5), p(185, 269),
             p(181, 269), p(181, 265.5), p(177, 265.5), p(177, 268), p(173, 268), p(173, 265.5),
             p(170, 265.5)});
  return s.build(kMachinePicture);
}

// The bar's origin, the middle of its lower edge, on frames 2 to 12 of the machine.
constexpr std::array<std::array<double, 2>, 11> kBarPath = {{{43.55, -269.75},
                                                             {43.80, -265.40},
                                                             {44.00, -261.00},
                                                             {44.25, -256.65},
                                                             {44.45, -252.30},
                                                             {45.35, -248.80},
                                                             {46.30, -245.35},
                                                             {47.20, -241.85},
                                                             {48.60, -238.35},
                                                             {50.05, -234.90},
                                                             {51.45, -231.40}}};

}  // namespace

void addMachine(MovieBuilder& movie) {
  movie.define(machinePicture());
  const swf::Rgba yellow{255, 255, 0, 255};
  movie.define(
      ShapeBuilder().fill(yellow).line(1, yellow).rect(-8.15, -3.2, 16.3, 3.2).build(kCutterBar));

  builder::Timeline& machine = movie.defineSprite(ids::kCuttingMachine, 12);
  machine.place(1, 1, kMachinePicture,
                Pose::at(kPictureX, kPictureY).scaled(kPictureScaleX, kPictureScaleY));
  builder::Placed& bar = machine.place(2, 3, kCutterBar, Pose::at(kBarPath[0][0], kBarPath[0][1]));
  for (int f = 3; f <= 12; ++f) {
    const auto& at = kBarPath.at(static_cast<unsigned>(f - 2));
    bar.jumpTo(f, Pose::at(at[0], at[1]));
  }
}

}  // namespace movie::game_screen
