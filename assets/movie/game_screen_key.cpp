// The key `S_42`: its neck, its bow `S_43` in brass, green and red, and its five blade
// segments `S_46` to `S_50`, each with a picture per cut level. Every brass piece is cut
// out of the lock drawing, where the key lies at one drawing pixel to one key unit.
#include <array>

#include "assets/builder/pose.h"
#include "assets/movie/game_screen_parts.h"
#include "assets/movie/ids.h"

namespace movie::game_screen {

namespace {

namespace ld = lock_drawing;
using builder::Pose;
using builder::ShapeBuilder;

// The bow's origin in key units.
constexpr double kBowX = 99.1;

struct Segment {
  std::uint16_t id;
  const char* name;
  std::uint16_t depth;
  double x;                       // origin in key units; y is the blade's lower edge
  double width;                   // key units, centred on the origin
  std::array<double, 5> heights;  // above the lower edge, per cut level
};

// From the tip to the bow.
constexpr std::array<Segment, 5> kSegments = {{
    {ids::kSegment5, "llave5", 4, -142.95, 63.95, {69, 47.2, 36.2, 28.2, 18.2}},
    {ids::kSegment4, "llave4", 6, -95.5, 31, {69, 47.2, 37.2, 27.2, 16.2}},
    {ids::kSegment3, "llave3", 8, -64, 32, {69, 47.2, 37.2, 28.2, 17.2}},
    {ids::kSegment2, "llave2", 10, -33.5, 29, {69, 47.2, 38.2, 27.2, 16.2}},
    {ids::kSegment1, "llave1", 12, -0.5, 37, {69, 46.2, 37.2, 28.2, 18.2}},
}};

// A fresh cut's bright edge and the shade of the file just under it, in key units.
constexpr double kFiledEdge = 1.5, kFileShade = 0.9;
constexpr swf::Rgba kFiledEdgeColor{0xff, 0xf1, 0xb8, 210};
constexpr swf::Rgba kFileShadeColor{0x6b, 0x47, 0x0e, 90};

// The bow's outline with its ring hole, in the bow's own units.
ShapeBuilder& traceBow(ShapeBuilder& shape) {
  traceOutline(shape, ld::roundCorners(ld::bowOutline(), ld::kBowCornerRadius), -kBowX, 0);
  const double x = ld::kHoleX - kBowX, r = ld::kHoleRadius;
  const double top = ld::kHoleTop + r, bottom = ld::kHoleBottom - r;
  // Wound the other way: over the top, down the left side, under the bottom.
  shape.moveTo(x + r, top);
  shape.arc(x, top, r, r, 0, -180);
  shape.arc(x, bottom, r, r, 180, 0);
  return shape.close();
}

void addBow(MovieBuilder& movie) {
  ShapeBuilder brass;
  brass.fill(pictureFill(ids::kLockDrawing, ld::kKeyU + kBowX, ld::kKeyV));
  movie.define(traceBow(brass).build(kBowBrass));
  ShapeBuilder green;
  green.fill(kBowGreenColor);
  movie.define(traceBow(green).build(kBowGreenShape));
  ShapeBuilder red;
  red.fill(kBowRedColor);
  movie.define(traceBow(red).build(kBowRedShape));
  movie.defineSprite(kBowGreen, 1).place(1, 1, kBowGreenShape);
  movie.defineSprite(kBowRed, 1).place(1, 1, kBowRedShape);

  builder::Timeline& bow = movie.defineSprite(ids::kBow, 3);
  bow.place(1, 1, kBowBrass);
  bow.place(2, 1, kBowGreen);
  bow.place(3, 1, kBowRed);
}

// Frame n of a segment: the lower part of the uncut blade, `heights[n - 1]` high; a cut
// level also shows the file's bright edge along its top.
void addSegment(MovieBuilder& movie, const Segment& s) {
  builder::Timeline& clip = movie.defineSprite(s.id, 5);
  const double left = -s.width / 2;
  for (int level = 1; level <= 5; ++level) {
    const double h = s.heights.at(static_cast<unsigned>(level - 1));
    ShapeBuilder shape;
    shape.fill(pictureFill(ids::kLockDrawing, ld::kKeyU + s.x, ld::kKeyV + ld::kBladeBottom))
        .rect(left, -h, s.width, h);
    if (level > 1) {
      shape.fill(kFiledEdgeColor).rect(left, -h, s.width, kFiledEdge);
      shape.fill(kFileShadeColor).rect(left, -h + kFiledEdge, s.width, kFileShade);
    }
    const std::uint16_t id = segmentShapeId(s.id, level);
    movie.define(shape.build(id));
    clip.place(level, 1, id);
  }
}

}  // namespace

void addKey(MovieBuilder& movie) {
  movie.define(ShapeBuilder()
                   .fill(pictureFill(ids::kLockDrawing, ld::kKeyU, ld::kKeyV))
                   .rect(18, ld::kBladeTop, ld::kNeckRight - 18, ld::kBladeBottom - ld::kBladeTop)
                   .build(kKeyNeck));
  addBow(movie);
  for (const Segment& s : kSegments) {
    addSegment(movie, s);
  }

  builder::Timeline& key = movie.defineSprite(ids::kKey, 1);
  key.place(1, 1, kKeyNeck);
  key.place(1, 2, ids::kBow, Pose::at(kBowX, 0)).named("llavemango");
  for (const Segment& s : kSegments) {
    key.place(1, s.depth, s.id, Pose::at(s.x, ld::kBladeBottom)).named(s.name);
  }
}

}  // namespace movie::game_screen
