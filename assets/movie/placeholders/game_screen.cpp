// Placeholder game screen: every object of the game screen with its id,
// depth, instance name, place and scale, and the clip characters with the
// frames the game drives (machine bar, bow colours, cut levels, lid fade,
// end messages), in plain flat art.
#include <string>

#include "assets/builder/shape_builder.h"
#include "assets/movie/ids.h"
#include "assets/movie/movie_parts.h"

namespace movie {

namespace {

using builder::Pose;
using builder::ShapeBuilder;

constexpr swf::Rgba kWhite{255, 255, 255, 255};
constexpr swf::Rgba kBrass{0xc8, 0xa2, 0x3c, 255};

// Placeholder-only characters, in ids the movie leaves free.
constexpr std::uint16_t kMachineShape = 102, kBarShape = 103;
// Most pairs name a shape and the one-frame sprite that holds it at depth 1. kBowBrass and
// kCurtain are shapes that are placed without a sprite.
constexpr std::uint16_t kLockShape = 110, kLock = 111;
constexpr std::uint16_t kPinShape = 112, kPin = 113;
constexpr std::uint16_t kNeckShape = 114, kBowBrass = 115;
constexpr std::uint16_t kBowGreenShape = 116, kBowGreen = 117;
constexpr std::uint16_t kBowRedShape = 118, kBowRed = 119;
constexpr std::uint16_t kPlateShape = 155, kPlate = 156;
constexpr std::uint16_t kPanelShape = 157, kCurtain = 158;

// Appends the bow outline and its hole to s and returns s for chaining, so all three colours get
// the same geometry. The outline is a rounded rectangle from x −75.9, 151.1 wide and 142.3 tall,
// with an elliptical hole at x 49.5, y −86.6.
ShapeBuilder& bowOutline(ShapeBuilder& s) {
  // In the bow's own units (its origin 99.1 key units right of the key's).
  return s.roundedRect(23.2 - 99.1, -156.4, 174.3 - 23.2, 142.3, 30)
      .ellipseHole(148.6 - 99.1, -86.6, 9.9, 18);
}

void addMachine(MovieBuilder& movie) {
  // The body, with a darker band 60 units tall painted over its top edge.
  movie.define(ShapeBuilder()
                   .fill({0x7d, 0x8c, 0x9e, 255})
                   .rect(-122, -326, 448.46, 295.6)
                   .fill({0x5b, 0x68, 0x78, 255})
                   .rect(-122, -326, 448.46, 60)
                   .build(kMachineShape));
  movie.define(ShapeBuilder()
                   .fill({255, 255, 0, 255})
                   .line(1, {255, 255, 0, 255})
                   .rect(-8.15, -3.2, 16.3, 3.2)
                   .build(kBarShape));
  // Twelve frames. Frame 1 shows only the body, because the bar is first placed at frame 2.
  builder::Timeline& machine = movie.defineSprite(ids::kCuttingMachine, 12);
  machine.place(1, 1, kMachineShape);
  // One bar position for each of frames 2 to 12. Frame f uses row f − 2, so frame 2 takes row 0
  // and frame 12 takes row 10, at (51.45, −231.40).
  const double bar[][2] = {{43.55, -269.75}, {43.80, -265.40}, {44.00, -261.00}, {44.25, -256.65},
                           {44.45, -252.30}, {45.35, -248.80}, {46.30, -245.35}, {47.20, -241.85},
                           {48.60, -238.35}, {50.05, -234.90}, {51.45, -231.40}};
  builder::Placed& placed = machine.place(2, 3, kBarShape, Pose::at(bar[0][0], bar[0][1]));
  for (int f = 3; f <= 12; ++f) {
    placed.jumpTo(f, Pose::at(bar[f - 2][0], bar[f - 2][1]));
  }
}

void addKey(MovieBuilder& movie) {
  movie.define(ShapeBuilder().fill(kBrass).rect(18, -126.5, 5.25, 69).build(kNeckShape));
  ShapeBuilder brass;
  brass.fill(kBrass);
  movie.define(bowOutline(brass).build(kBowBrass));
  ShapeBuilder green, red;
  green.fill({0x99, 0xcc, 0x00, 255});
  red.fill({0x99, 0x00, 0x00, 255});
  movie.define(bowOutline(green).build(kBowGreenShape));
  movie.define(bowOutline(red).build(kBowRedShape));
  movie.defineSprite(kBowGreen, 1).place(1, 1, kBowGreenShape);
  movie.defineSprite(kBowRed, 1).place(1, 1, kBowRedShape);
  // Frame 1 shows brass, frame 2 green and frame 3 red, each replacing the content before it at
  // depth 1.
  builder::Timeline& bow = movie.defineSprite(ids::kBow, 3);
  bow.place(1, 1, kBowBrass);
  bow.place(2, 1, kBowGreen);
  bow.place(3, 1, kBowRed);

  struct Segment {  // NOLINT(clang-analyzer-optin.performance.Padding): a table, read in order
    std::uint16_t id;
    const char* name;
    std::uint16_t depth;
    double x, width;
    double heights[5];
  };
  // Heights run from level 1, uncut at 69 tall, down to level 5, the deepest cut. The depths are
  // even and above the neck and bow, so segments further right stack higher.
  const Segment segments[] = {
      {ids::kSegment5, "llave5", 4, -142.95, 63.95, {69, 47.2, 36.2, 28.2, 18.2}},
      {ids::kSegment4, "llave4", 6, -95.5, 31, {69, 47.2, 37.2, 27.2, 16.2}},
      {ids::kSegment3, "llave3", 8, -64, 32, {69, 47.2, 37.2, 28.2, 17.2}},
      {ids::kSegment2, "llave2", 10, -33.5, 29, {69, 47.2, 38.2, 27.2, 16.2}},
      {ids::kSegment1, "llave1", 12, -0.5, 37, {69, 46.2, 37.2, 28.2, 18.2}},
  };
  builder::Timeline& key = movie.defineSprite(ids::kKey, 1);
  key.place(1, 1, kNeckShape);
  key.place(1, 2, ids::kBow, Pose::at(99.1, 0)).named("llavemango");
  for (const Segment& s : segments) {
    builder::Timeline& clip = movie.defineSprite(s.id, 5);
    for (int level = 1; level <= 5; ++level) {
      // Shapes take the five ids below the segment's own.
      const auto shapeId = static_cast<std::uint16_t>(s.id - 6 + level);
      const double h = s.heights[level - 1];
      // Each level is a bar centred on the segment's x that rises h above its origin, so a deeper
      // cut lowers its top.
      movie.define(ShapeBuilder().fill(kBrass).rect(-s.width / 2, -h, s.width, h).build(shapeId));
      clip.place(level, 1, shapeId);
    }
    // All segments stand on y −57.5, the neck's bottom edge (−126.5 + 69), so an uncut segment is
    // exactly as tall as the neck.
    key.place(1, s.depth, s.id, Pose::at(s.x, -57.5)).named(s.name);
  }
}

void addLock(MovieBuilder& movie) {
  // Lock body, a brass strip above it, and a dark window at alpha 166 over its middle.
  movie.define(ShapeBuilder()
                   .fill({0xd0, 0xcd, 0xc6, 255})
                   .line(1, {0xd1, 0xcc, 0xc6, 255})
                   .rect(-49, -136.8, 106, 108)
                   .noLine()
                   .fill({0xb8, 0x8a, 0x2e, 255})
                   .rect(-57, -157.5, 113.9, 20)
                   .fill({0, 0, 0, 166})
                   .rect(-31.75, -79.2, 84, 36.95)
                   .build(kLockShape));
  movie.defineSprite(kLock, 1).place(1, 1, kLockShape);
  movie.define(ShapeBuilder()
                   .fill({0x9a, 0x9a, 0xa0, 255})
                   .polygon({{-9, -70}, {9, -70}, {9, -7.5}, {1.45, 0}, {-1.5, 0}, {-9, -7.5}})
                   .build(kPinShape));
  movie.defineSprite(kPin, 1).place(1, 1, kPinShape);
}

void addLidAndSign(MovieBuilder& movie) {
  movie.define(ShapeBuilder()
                   .fill({0x8e, 0x90, 0x94, 255})
                   .line(1, {0xd1, 0xcc, 0xc6, 255})
                   .polygon({{-51.75, -110},
                             {45.75, -110},
                             {45.75, -61.5},
                             {51.75, -61.5},
                             {51.75, -9},
                             {45.75, -9},
                             {45.75, 0},
                             {-51.75, 0}})
                   .build(kPlateShape));
  movie.defineSprite(kPlate, 1).place(1, 1, kPlateShape);
  // Frames 2 to 10 take alphas[f − 1]: frame 2 shows 236/256 ≈ 0.92 and frame 10 shows 77/256 ≈
  // 0.30. Frame 1 keeps the placement's default pose.
  const int alphas[] = {256, 236, 216, 196, 176, 157, 137, 117, 97, 77};
  // Frames 61 to 70 take rising[f − 61], from 95/256 ≈ 0.37 back to 256/256 = 1.
  const int rising[] = {95, 113, 131, 149, 167, 184, 202, 220, 238, 256};
  builder::Timeline& lid = movie.defineSprite(ids::kLid, 70);
  builder::Placed& plate = lid.place(1, 1, kPlate);
  for (int f = 2; f <= 10; ++f) {
    plate.jumpTo(f, Pose{}.withAlpha(alphas[f - 1] / 256.0));
  }
  for (int f = 61; f <= 70; ++f) {
    plate.jumpTo(f, Pose{}.withAlpha(rising[f - 61] / 256.0));
  }

  movie.define(ShapeBuilder()
                   .fill({0x99, 0x99, 0x99, 255})
                   .rect(-160, -371, 320, 480.05)
                   .build(kPanelShape));
  // Frame n shows the panel with end message n at depth 2, each message replacing the one before.
  builder::Timeline& sign = movie.defineSprite(ids::kEndSign, 4);
  sign.place(1, 1, kPanelShape);
  const struct {
    std::uint16_t id;
    double x, y;
  } messages[] = {{ids::kEndMessage1, -106, -281.3},
                  {ids::kEndMessage2, -96, -262.3},
                  {ids::kEndMessage3, -96, -262.3},
                  {ids::kEndMessage4, -98, -262.3}};
  for (int f = 1; f <= 4; ++f) {
    const auto& m = messages[f - 1];
    sign.place(f, 2, m.id, Pose::at(m.x, m.y));
  }
}

}  // namespace

void addGameScreen(MovieBuilder& movie) {
  // The plate is 358 × 464.95 here but is placed scaled by 0.46355 × 0.05377, which gives about
  // 166 × 25 px.
  movie.define(ShapeBuilder().fill(kWhite).rect(0, 0, 358, 464.95).build(ids::kTitlePlate));
  movie.define(ShapeBuilder().fill(kWhite).rect(0, 0, 400, 480).build(kCurtain));
  addMachine(movie);
  addKey(movie);
  addLock(movie);
  addLidAndSign(movie);

  const int f = ids::kGameFrame;
  const Pose keyArt = Pose{}.scaled(ids::kKeyArtScaleX, ids::kKeyArtScaleY);
  const Pose button = Pose{}.scaled(ids::kGameButtonScale);
  builder::Timeline& root = movie.root();
  root.place(f, 1, ids::kGameBackground);
  root.place(f, 2, ids::kButtonRight, button.moved(201.35, 545.45)).named("boton_der");
  root.place(f, 5, ids::kButtonOpen, button.moved(120, 457)).named("boton_abrir");
  root.place(f, 8, ids::kButtonFile, button.moved(200, 457)).named("boton_limar");
  root.place(f, 11, ids::kButtonAnotherKey, button.moved(40, 457)).named("boton_otra");
  root.place(f, 14, ids::kButtonCut, button.moved(150.05, 576.5)).named("boton_recortar");
  root.place(f, 17, ids::kButtonLeft, button.moved(106, 545.45)).named("boton_izq");
  root.place(f, 20, ids::kTitlePlate, Pose::at(130, 92).scaled(0.46355, 0.05377));
  root.place(f, 21, ids::kLabelOpened, Pose::at(2.95, 12));
  root.place(f, 22, ids::kLabelKeysUsed, Pose::at(2.95, 40.7));
  root.place(f, 23, ids::kLabelAttempts, Pose::at(217.95, 11.7));
  root.place(f, 24, ids::kCounterAttempts, Pose::at(223.95, 39.7)).named("caja_intentos");
  root.place(f, 25, ids::kCounterKeysUsed, Pose::at(170.95, 40.4)).named("caja_usadas");
  root.place(f, 26, ids::kCounterOpened, Pose::at(170.95, 11.15)).named("caja_abiertos");
  root.place(f, 27, ids::kTitleTextGame, Pose::at(132, 94.05));
  root.place(f, 29, ids::kCuttingMachine, keyArt.moved(114.45, 405.5)).named("cortadora");
  root.place(f, 34, kLock, Pose::at(50, 217.8));
  root.place(f, 39, ids::kKey, keyArt.moved(226, 217)).named("llave");
  // The five pins take depths 52 to 60 in steps of 2 and the names cierre1 to cierre5, all at y
  // 135 in the key art's scale.
  const double pinX[] = {39, 53, 66, 79, 93};
  for (int i = 0; i < 5; ++i) {
    root.place(f, static_cast<std::uint16_t>(52 + 2 * i), kPin, keyArt.moved(pinX[i], 135))
        .named("cierre" + std::to_string(i + 1));
  }
  root.place(f, 62, ids::kLid, Pose::at(50.75, 190)).named("tapa");
  root.place(f, 64, ids::kEndSign, Pose::at(506, 431.25)).named("letrero");
  root.place(f, 67, ids::kButtonRestart, button.moved(280, 457)).named("boton_reiniciar");
  // Two white curtains 400 wide, one starting at x 320 and one ending at x 0, cover what lies
  // beside the band from 0 to 320.
  root.place(f, 70, kCurtain, Pose::at(320, 0));
  root.place(f, 72, kCurtain, Pose::at(-400, 0));
}

}  // namespace movie
