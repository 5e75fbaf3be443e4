// Root frames 1 to 300 of the built movie: the loading cog, the intro page,
// the logotype's pieces, the arrowheads, the tagline clip, the cross-fade
// and the title screen, checked against the numbers they are drawn to.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>

#include "assets/tests/movie_replay.h"

namespace movie_test {
namespace {

// A twip is a twentieth of a pixel, so the raw twip fields read below (translateX, bounds) are
// divided by 20, or multiplied by this, to compare them with pixel figures.
constexpr double kTwip = 0.05;
// The scale that the logotype pieces and the arrowheads reach at the end of their zoom. The zoom
// is tweened from frame 100 to 138.
constexpr double kZoom = 1.2857;

// A stored position may differ from the exact one by half a twip.
constexpr double kPosTolerance = kTwip / 2 + 1e-9;
// Scales are stored as 16.16 fixed point, so a stored scale can be off from the exact one by half
// of 1/65536.
constexpr double kScaleTolerance = 0.5 / 65536 + 1e-12;
// Alpha is stored in 256ths, so it can be off by half of 1/256.
constexpr double kAlphaTolerance = 0.5 / 256 + 1e-12;

// Clamps to the end values outside [from, to]. Because of that, from == to never divides by zero,
// and runs with from = to = 0 return b on every frame. Example: a = 0, b = 10, from = 100, to =
// 138, frame 119 gives 0 + 10 * 19 / 38 = 5.
double lerp(double a, double b, int from, int to, int frame) {
  if (frame <= from) {
    return a;
  }
  if (frame >= to) {
    return b;
  }
  return a + (b - a) * (frame - from) / (to - from);
}

// What one object at one depth must be on the root over a run of frames:
// linear from `a` on `from` to `b` on `to`, standing on both ends.
struct Run {
  // Each Run checks the object at `depth` on every root frame from `first` to `last`. That object
  // must be character `id`. Its position and uniform scale are tweened from (ax, ay, as) to (bx,
  // by, bs).
  std::uint16_t depth, id;
  int first, last;  // frames it stands, in this run
  int from, to;     // the tween
  double ax, ay, as, bx, by, bs;
};

// Stops at the first frame whose depth is empty, because ASSERT returns from the function. A wrong
// id, position or scale is only recorded, and the loop goes on.
void checkRun(const Run& r) {
  const BuiltMovie& m = builtMovie();
  for (int f = r.first; f <= r.last; ++f) {
    const DisplayList& list = m.frame(f);
    const auto it = list.find(r.depth);
    ASSERT_NE(it, list.end()) << "depth " << r.depth << " empty on frame " << f;
    const Shown& s = it->second;
    EXPECT_EQ(s.id, r.id) << "depth " << r.depth << " frame " << f;
    EXPECT_NEAR(s.x(), lerp(r.ax, r.bx, r.from, r.to, f), kPosTolerance)
        << "x, depth " << r.depth << " frame " << f;
    EXPECT_NEAR(s.y(), lerp(r.ay, r.by, r.from, r.to, f), kPosTolerance)
        << "y, depth " << r.depth << " frame " << f;
    const double scale = lerp(r.as, r.bs, r.from, r.to, f);
    EXPECT_NEAR(s.scaleX(), scale, kScaleTolerance) << "depth " << r.depth << " frame " << f;
    EXPECT_NEAR(s.scaleY(), scale, kScaleTolerance) << "depth " << r.depth << " frame " << f;
    // From frame 270 the intro cross-fades out, so alpha is left to the CrossFade test.
    if (f < 270) {
      EXPECT_EQ(s.alpha(), 1.0) << "depth " << r.depth << " frame " << f;
    }
  }
}

// The colour of a shape's n-th fill (1-based).
swf::Rgba fillColor(std::uint16_t shapeId, std::size_t n) {
  // at(n - 1) throws for n past the fill count. It also throws for n = 0, which wraps to a huge
  // index.
  const swf::DefineShape& s = builtMovie().shape(shapeId);
  return s.shape.fills.at(n - 1).color;
}

// The one character a one-frame clip holds.
std::uint16_t heldBy(std::uint16_t clip) {
  // The EXPECTs only record a mismatch. The id of the first entry is still returned, and
  // frames.at(0) throws if the clip has no frames at all.
  const auto frames = replay(builtMovie().sprite(clip).tags);
  EXPECT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames.at(0).size(), 1u);
  return frames.at(0).begin()->second.id;
}

// ---- Loading ------------------------------------------------------------------

TEST(Loading, OnlyTheCogOnFrameOne) {
  // Frame 1 must hold only the loading clip, character 3, at depth 1. The translate 5659, 8819 is
  // in twips, that is 282.95, 440.95 px, with no scale.
  const DisplayList& first = builtMovie().frame(1);
  ASSERT_EQ(first.size(), 1u);
  const Shown& spinner = first.at(1);
  EXPECT_EQ(spinner.id, 3);
  EXPECT_EQ(spinner.matrix.translateX, 5659);
  EXPECT_EQ(spinner.matrix.translateY, 8819);
  EXPECT_FALSE(spinner.matrix.scale);
  // On frame 2, depth 1 may be empty or may hold something else, but not the cog clip.
  EXPECT_FALSE(builtMovie().frame(2).contains(1) && builtMovie().frame(2).at(1).id == 3);
}

// 25 frames at 15 degrees each. Clip frame n is turned by (n - 1) * 15 degrees, so frame 25
// reaches 360 degrees and looks like frame 1.
TEST(Loading, CogTurnsFifteenDegreesAFrame) {
  const swf::DefineSprite& spinner = builtMovie().sprite(3);
  ASSERT_EQ(spinner.frameCount, 25);
  const auto frames = replay(spinner.tags);
  ASSERT_EQ(frames.size(), 25u);
  for (int n = 1; n <= 25; ++n) {
    const Shown& cog = frames[static_cast<std::size_t>(n - 1)].at(1);
    EXPECT_EQ(cog.id, 2);
    const double turn = (n - 1) * 15.0 * std::numbers::pi / 180;
    // A matrix with no scale pair means scale 1, and one with no rotate pair means skew 0. So
    // frame 1 expects cos 0 = 1 and sin 0 = 0 with both fields absent or exact.
    const double a = cog.matrix.scale ? cog.matrix.scale->first.value() : 1;
    const double b = cog.matrix.rotate ? cog.matrix.rotate->first.value() : 0;
    EXPECT_NEAR(a, std::cos(turn), kScaleTolerance) << "clip frame " << n;
    EXPECT_NEAR(b, std::sin(turn), kScaleTolerance) << "clip frame " << n << " (clockwise)";
    EXPECT_EQ(cog.x(), 0);
    EXPECT_EQ(cog.y(), 0);
  }
  // The cog picture, 64 x 64 at 1:1, centred.
  EXPECT_EQ(builtMovie().shape(2).bounds, (swf::Rect{-640, 640, -640, 640}));
}

// ---- Backdrop -------------------------------------------------------------------

TEST(Backdrop, PageThenItsTwoWrappers) {
  const BuiltMovie& m = builtMovie();
  // The page shape is 6400 x 9599 twips around its origin. The translate 3200, 4799 below puts its
  // top left near the stage corner.
  EXPECT_EQ(m.shape(5).bounds, (swf::Rect{-3200, 3200, -4800, 4799}));
  EXPECT_EQ(heldBy(55), 5);
  EXPECT_EQ(heldBy(58), 5);
  for (int f = 2; f <= 300; ++f) {
    const Shown& s = m.frame(f).at(1);
    // Depth 1 shows shape 5 directly up to frame 269. Wrapper 55 is there on frames 270 to 299 and
    // wrapper 58 on frame 300. Both wrappers hold only shape 5, as the heldBy checks above show.
    const std::uint16_t expected = f < 270 ? 5 : f < 300 ? 55 : 58;
    EXPECT_EQ(s.id, expected) << "frame " << f;
    EXPECT_EQ(s.matrix.translateX, 3200) << "frame " << f;
    EXPECT_EQ(s.matrix.translateY, 4799) << "frame " << f;
    // The fade runs from 1 on frame 270 to 0 on frame 300. Frame 285, for example, expects 15 / 30
    // = 0.5.
    EXPECT_NEAR(s.alpha(), f < 270 ? 1.0 : (300 - f) / 30.0, kAlphaTolerance) << "frame " << f;
  }
}

// ---- Logotype -----------------------------------------------------------------

struct Piece {
  // `id` is the one-frame clip that holds the piece's shape, and `depth` is where the root places
  // it. w and h give the shape's box in px.
  std::uint16_t id, depth;
  swf::Rgba color;
  double w, h;
  // The piece flies from (sx, sy) to its rest (rx, ry) over flyFrom to flyTo. It then zooms to
  // (zx, zy). Magenta pieces fly on frames 2 to 24, dark ones on 39 to 63.
  int flyFrom, flyTo;
  double sx, sy, rx, ry, zx, zy;
};

constexpr swf::Rgba kDark{0x1f, 0x1a, 0x17, 255};
constexpr swf::Rgba kMagenta{0xa1, 0x32, 0x58, 255};

const Piece kPieces[] = {
    {38, 50, kDark, 7.45, 22.05, 39, 63, -28.5, 89.3, 110.5, 183.3, 95.7, 204.05},
    {36, 47, kDark, 8.85, 12.65, 39, 63, -24.3, -15.1, 120.15, 182.7, 108.15, 203.3},
    {34, 44, kDark, 8.9, 12.65, 39, 63, 70.3, -20.3, 130.75, 182.7, 121.75, 203.3},
    {32, 41, kMagenta, 11.95, 18.6, 2, 24, -41.8, 108.65, 143.15, 179.5, 137.7, 199.2},
    {30, 38, kMagenta, 12.95, 18.6, 2, 24, 34.95, -17.5, 156.9, 179.5, 155.4, 199.2},
    {28, 35, kMagenta, 13.7, 18.6, 2, 24, 252.55, -17.5, 171.8, 179.5, 174.55, 199.2},
    {26, 32, kMagenta, 9.15, 18.6, 2, 24, 342.95, 108.65, 184.95, 179.5, 191.45, 199.2},
    {24, 29, kDark, 8.95, 12.75, 39, 63, 258.15, -23.45, 195.65, 182.55, 205.2, 203.1},
    {22, 26, kDark, 3.1, 16.85, 39, 63, 355.7, -17.2, 203.1, 180.5, 214.8, 200.45},
    {20, 23, kDark, 9.7, 12.75, 39, 63, 366.25, 112.55, 210.75, 182.55, 224.6, 203.1},
};

class LetterPieces : public ::testing::TestWithParam<Piece> {};

TEST_P(LetterPieces, FlightRestAndZoom) {
  const Piece& p = GetParam();
  // Three runs in a row. First the flight at scale 1. Then rest until frame 100, where from = to =
  // 0 makes lerp return the end values. Then the zoom from frame 100 to 138 up to kZoom, held
  // until 269.
  checkRun({p.depth, p.id, p.flyFrom, p.flyTo, p.flyFrom, p.flyTo, p.sx, p.sy, 1, p.rx, p.ry, 1});
  checkRun({p.depth, p.id, p.flyTo, 100, 0, 0, p.rx, p.ry, 1, p.rx, p.ry, 1});
  checkRun({p.depth, p.id, 100, 269, 100, 138, p.rx, p.ry, 1, p.zx, p.zy, kZoom});
}

TEST_P(LetterPieces, ZoomIsAScalingAboutOnePoint) {
  const Piece& p = GetParam();
  // Every zoomed position must be its rest position scaled by kZoom about (162.2, 110.6). For
  // piece 38, 162.2 + 1.2857 * (110.5 - 162.2) = 95.73, which is within 0.06 of 95.7.
  EXPECT_NEAR(162.2 + kZoom * (p.rx - 162.2), p.zx, 0.06);
  EXPECT_NEAR(110.6 + kZoom * (p.ry - 110.6), p.zy, 0.06);
}

TEST_P(LetterPieces, ColourAndBox) {
  const Piece& p = GetParam();
  const std::uint16_t shape = heldBy(p.id);
  const swf::DefineShape& s = builtMovie().shape(shape);
  ASSERT_EQ(s.shape.fills.size(), 1u) << "one flat colour";
  EXPECT_EQ(s.shape.fills[0].color, p.color);
  EXPECT_NEAR((s.bounds.xMax - s.bounds.xMin) / 20.0, p.w, 0.1) << "piece " << p.id;
  EXPECT_NEAR((s.bounds.yMax - s.bounds.yMin) / 20.0, p.h, 0.1) << "piece " << p.id;
  // Centred on its origin.
  EXPECT_NEAR((s.bounds.xMax + s.bounds.xMin) / 40.0, 0, 0.1);
  // (yMax + yMin) / 40 is the midpoint of the box in px, so both midpoints must lie within 0.1 px
  // of the origin.
  EXPECT_NEAR((s.bounds.yMax + s.bounds.yMin) / 40.0, 0, 0.1);
}

// Pieces flying from frame 2 check only frame 1 here. Dark pieces must be absent on frames 1 and 3
// to 38, but must stand on frame 2.
TEST_P(LetterPieces, AbsentBeforeTheFlightButForFrameTwo) {
  const Piece& p = GetParam();
  const BuiltMovie& m = builtMovie();
  for (int f = 1; f < p.flyFrom; ++f) {
    const bool there = m.frame(f).contains(p.depth);
    if (f == 2) {
      ASSERT_TRUE(there) << "piece " << p.id << " stands off the stage on frame 2";
      const Shown& s = m.frame(2).at(p.depth);
      EXPECT_EQ(s.id, p.id);
      // The shape is centred, so x + w / 2 is its right edge. Below 0, it lies wholly off the
      // stage.
      EXPECT_LT(s.x() + p.w / 2, 0) << "wholly left of the stage";
    } else {
      EXPECT_FALSE(there) << "piece " << p.id << " on frame " << f;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Logotype, LetterPieces, ::testing::ValuesIn(kPieces));

// ---- Arrowheads ---------------------------------------------------------------

const Run kArrowRuns[] = {
    // Down: still copies 40 then 43, then the blinking clip 8.
    {2, 40, 76, 99, 76, 100, 150.3, 501.7, 1, 162, 200.7, 1},
    {2, 43, 100, 137, 100, 138, 162, 200.7, 1, 161.95, 226.45, kZoom},
    {11, 8, 138, 269, 0, 0, 161.95, 226.45, kZoom, 161.95, 226.45, kZoom},
    // Up: 41 then 44, then 11.
    {5, 41, 76, 99, 76, 100, 170.5, -29.7, 1, 162, 157.3, 1},
    {5, 44, 100, 137, 100, 138, 162, 157.3, 1, 161.95, 170.65, kZoom},
    {14, 11, 138, 269, 0, 0, 161.95, 170.65, kZoom, 161.95, 170.65, kZoom},
    // Left: 45, then 14.
    {8, 45, 114, 137, 114, 138, -33.6, 175.45, 1, 76.9, 202.85, kZoom},
    {17, 14, 138, 269, 0, 0, 76.9, 202.85, kZoom, 76.9, 202.85, kZoom},
    // Right: 46, then 18.
    {11, 46, 114, 137, 114, 138, 397.25, 176.15, 1, 243.9, 200.4, kZoom},
    {20, 18, 138, 269, 0, 0, 243.9, 200.4, kZoom, 243.9, 200.4, kZoom},
};

// Each row of kArrowRuns is one Run. A still copy first flies in, then zooms with the logotype.
// The blinking clip then takes over the same depth-and-place from frame 138, with from = to = 0
// holding it still.
class ArrowPaths : public ::testing::TestWithParam<Run> {};

TEST_P(ArrowPaths, AlongTheirPaths) { checkRun(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Arrowheads, ArrowPaths, ::testing::ValuesIn(kArrowRuns));

TEST(Arrowheads, StillCopiesGoneFromFrame138) {
  for (int f = 138; f <= 300; ++f) {
    // Depths 2, 5 and 8 held only the still copies. They must be empty once the blinking clips
    // stand at depths 11 to 20.
    for (std::uint16_t depth : std::initializer_list<std::uint16_t>{2, 5, 8}) {
      EXPECT_FALSE(builtMovie().frame(f).contains(depth)) << "depth " << depth << " frame " << f;
    }
  }
}

struct Blink {
  std::uint16_t clip;
  // The box is measured from the shape shown in each clip frame, in px.
  double w, h;  // box at scale 1
  // Clip frames litFrom to litTo show the lit face. The four windows below, 1-24, 25-49, 50-74 and
  // 75-99, light clips 11, 14, 8 and 18 in that order.
  int litFrom, litTo;
};

class BlinkingClips : public ::testing::TestWithParam<Blink> {};

TEST_P(BlinkingClips, LitInTurn) {
  const Blink& b = GetParam();
  const swf::DefineSprite& clip = builtMovie().sprite(b.clip);
  ASSERT_EQ(clip.frameCount, 100);
  const auto frames = replay(clip.tags);
  ASSERT_EQ(frames.size(), 100u);
  for (int n = 1; n <= 100; ++n) {
    const DisplayList& list = frames[static_cast<std::size_t>(n - 1)];
    ASSERT_EQ(list.size(), 1u) << "clip frame " << n;
    // Each frame of the clip shows a different shape. So the fills are read from the shape of that
    // frame, not from one shape for the whole clip.
    const std::uint16_t shape = list.begin()->second.id;
    // The shifted copy lies under the face, in a darker green.
    EXPECT_EQ(fillColor(shape, 1), (swf::Rgba{0x55, 0x8d, 0x3a, 255}));
    swf::Rgba face{0x77, 0xa5, 0x45, 255};
    if (n >= b.litFrom && n <= b.litTo) {
      face = {0x33, 0xcc, 0x33, 255};
    }
    // On clip frame 100, clip 18 alone shows another face colour, outside every lit window.
    if (n == 100 && b.clip == 18) {
      face = {0x00, 0xff, 0x00, 255};
    }
    const swf::Rgba got = fillColor(shape, 2);
    EXPECT_EQ(got, face) << "clip " << b.clip << " frame " << n << ": #" << std::hex << int(got.r)
                         << " " << int(got.g) << " " << int(got.b);
    const swf::Rect box = builtMovie().shape(shape).bounds;
    EXPECT_NEAR((box.xMax - box.xMin) / 20.0, b.w, 0.1);
    EXPECT_NEAR((box.yMax - box.yMin) / 20.0, b.h, 0.1);
  }
}

INSTANTIATE_TEST_SUITE_P(Arrowheads, BlinkingClips,
                         ::testing::Values(Blink{11, 34.2, 16.6, 1, 24},
                                           Blink{14, 17.7, 32.9, 25, 49},
                                           Blink{8, 34.25, 16.55, 50, 74},
                                           Blink{18, 16.5, 34.35, 75, 99}));

TEST(Arrowheads, StillCopiesAreMuted) {
  for (std::uint16_t still : std::initializer_list<std::uint16_t>{40, 41, 43, 44, 45, 46}) {
    // The still copies must wear the unlit face colour that the blinking clips show outside their
    // windows.
    EXPECT_EQ(fillColor(heldBy(still), 2), (swf::Rgba{0x77, 0xa5, 0x45, 255})) << still;
  }
}

TEST(Arrowheads, BlinkingClipsOffStageOnFrameTwoOnly) {
  for (std::uint16_t depth : std::initializer_list<std::uint16_t>{11, 14, 17, 20}) {
    const DisplayList& f2 = builtMovie().frame(2);
    ASSERT_TRUE(f2.contains(depth)) << depth;
    // 20 px is used here as a bound on the half-width of these arrows, so x + 20 < 0 keeps them
    // off the stage.
    EXPECT_LT(f2.at(depth).x() + 20, 0) << "wholly left of the stage";
    // The loop stops at frame 113 because depths 11 and 14 take the still copies 45 and 46 from
    // frame 114.
    for (int f = 3; f < 114; ++f) {
      EXPECT_FALSE(builtMovie().frame(f).contains(depth)) << f;
    }
  }
}

// ---- Tagline ------------------------------------------------------------------

TEST(Tagline, PlacedOnFrame138AndBound) {
  for (int f = 138; f <= 300; ++f) {
    const Shown& s = builtMovie().frame(f).at(3);
    EXPECT_EQ(s.id, 54);
    // 3200, 5294 twips put the tagline clip at 160, 264.7 px, unscaled.
    EXPECT_EQ(s.matrix.translateX, 3200);
    EXPECT_EQ(s.matrix.translateY, 5294);
    EXPECT_FALSE(s.matrix.scale);
  }
  EXPECT_FALSE(builtMovie().frame(137).contains(3));
}

TEST(Tagline, WordsFadeInThenStand) {
  const auto frames = replay(builtMovie().sprite(54).tags);
  ASSERT_EQ(frames.size(), 125u);
  for (int k = 1; k <= 125; ++k) {
    const Shown& words = frames[static_cast<std::size_t>(k - 1)].at(1);
    // Clip frames 1 to 74 show the words (48) directly. Frames 75 to 124 show clip 49, which holds
    // 48. Frame 125 goes back to 48.
    const std::uint16_t expected = k <= 74 ? 48 : k <= 124 ? 49 : 48;
    EXPECT_EQ(words.id, expected) << "clip frame " << k;
    // Fades in linearly from 0 on frame 1 to 0.99 on frame 74. It is then fully opaque.
    const double alpha = k <= 74 ? 0.99 * (k - 1) / 73.0 : 1.0;
    EXPECT_NEAR(words.alpha(), alpha, kAlphaTolerance) << "clip frame " << k;
    // The words are placed at their own offset. Clip 49 sits at the origin, with 48 inside it.
    const double x = words.id == 48 ? -101.25 : 0, y = words.id == 48 ? -14.5 : 0;
    EXPECT_EQ(words.x(), x);
    EXPECT_EQ(words.y(), y);
  }
  EXPECT_EQ(frames[0].at(1).alpha(), 0) << "invisible on its first frame";
}

TEST(Tagline, BandSweepsLeansAndStraightens) {
  const auto frames = replay(builtMovie().sprite(54).tags);
  for (int k = 1; k <= 125; ++k) {
    const DisplayList& list = frames[static_cast<std::size_t>(k - 1)];
    if (k < 100) {
      EXPECT_FALSE(list.contains(3) || list.contains(5)) << "clip frame " << k;
      continue;
    }
    const Shown& band = list.at(3);
    EXPECT_EQ(band.id, 51);
    // A clip depth of 7 makes the band a mask for everything at depths 4 to 7, including the grey
    // copy at depth 5.
    EXPECT_EQ(band.clipDepth, 7) << "masks depths 4 to 7";
    const Shown& grey = list.at(5);
    EXPECT_EQ(grey.id, 53);
    const swf::Matrix& m = band.matrix;
    // a and d are the x and y scales, b and c the skews. Absent pairs mean 1 and 0.
    const double a = m.scale ? m.scale->first.value() : 1,
                 d = m.scale ? m.scale->second.value() : 1;
    const double b = m.rotate ? m.rotate->first.value() : 0,
                 c = m.rotate ? m.rotate->second.value() : 0;
    // The sweep tweens from clip frame 100 to 125. On frame 110, for example, x = -96.75 + 191 *
    // 10 / 25 = -20.35.
    EXPECT_NEAR(band.x(), lerp(-96.75, 94.25, 100, 125, k), kPosTolerance) << k;
    EXPECT_NEAR(band.y(), lerp(0, -0.5, 100, 125, k), kPosTolerance) << k;
    EXPECT_NEAR(a, lerp(0.4818, 1, 100, 125, k), kScaleTolerance) << k;
    // With b = 0 the x axis stays horizontal. The y axis, column (c, d), carries both the vertical
    // stretch (its length) and the lean (its angle from vertical).
    EXPECT_EQ(b, 0);
    EXPECT_NEAR(std::hypot(c, d), lerp(1.1666, 1, 100, 125, k), 2e-5) << k;
    const double lean = std::atan2(-c, d) * 180 / std::numbers::pi;
    // The lean goes from 40.6 degrees to 0, for example 40.6 * 15 / 25 = 24.36 on frame 110.
    EXPECT_NEAR(lean, lerp(40.6, 0, 100, 125, k), 2e-3) << "leans right at the top, frame " << k;
  }
  // The mask is a 12 x 18.5 rectangle, the grey copy sits where the words do.
  EXPECT_EQ(builtMovie().shape(heldBy(51)).bounds, (swf::Rect{-120, 120, -185, 185}));
  const auto grey = replay(builtMovie().sprite(53).tags);
  EXPECT_EQ(grey.at(0).at(1).id, 52);
  EXPECT_EQ(grey.at(0).at(1).x(), -101.25);
  EXPECT_EQ(grey.at(0).at(1).y(), -14.5);
  const auto front = replay(builtMovie().sprite(49).tags);
  EXPECT_EQ(front.at(0).at(1).id, 48);
}

// ---- Cross-fade and title screen --------------------------------------------

std::vector<std::uint16_t> introDepths() {
  // Sixteen depths in all: the page, the tagline, the four blinking arrows, and the ten logotype
  // depths from 23 to 50 in steps of 3.
  std::vector<std::uint16_t> depths = {1, 3, 11, 14, 17, 20};
  for (std::uint16_t d = 23; d <= 50; d += 3) {
    depths.push_back(d);
  }
  return depths;
}

TEST(CrossFade, IntroFadesOutAsTheBackgroundFadesIn) {
  const BuiltMovie& m = builtMovie();
  for (int f = 268; f <= 300; ++f) {
    const DisplayList& list = m.frame(f);
    for (std::uint16_t depth : introDepths()) {
      ASSERT_TRUE(list.contains(depth)) << "depth " << depth << " frame " << f;
      // The intro holds full alpha through frame 270, then falls to 0 on frame 300.
      const double expected = f <= 270 ? 1.0 : (300 - f) / 30.0;
      EXPECT_NEAR(list.at(depth).alpha(), expected, kAlphaTolerance)
          << "depth " << depth << " frame " << f;
    }
    if (f < 270) {
      EXPECT_FALSE(list.contains(53)) << f;
      continue;
    }
    const Shown& background = list.at(53);
    EXPECT_EQ(background.id, 57);
    EXPECT_EQ(background.x(), 0);
    EXPECT_EQ(background.y(), 0);
    // The background rises from 1/32 on frame 270 to 1 on frame 300. This gives 0.5 on frame 285.
    EXPECT_NEAR(background.alpha(), 1.0 / 32 + 31.0 / 32 * (f - 270) / 30, kAlphaTolerance)
        << "frame " << f;
  }
  // The game background: picture 56 drawn 320 x 480 from its top left.
  EXPECT_EQ(m.shape(57).bounds, (swf::Rect{0, 6400, 0, 9600}));
}

struct TitleObject {
  std::uint16_t depth, id;
  double x, y, sx, sy;
  const char* name;
};

TEST(TitleScreen, Frame300HoldsTheTitleScreenOverTheFadedIntro) {
  const TitleObject objects[] = {
      {53, 57, 0, 0, 1, 1, ""},
      {54, 59, 77, 163.3, 0.46355, 0.05377, ""},
      {55, 66, 160, 366, 1, 1, "empezarjuego"},
      {58, 67, 4, 13, 1, 1, ""},
      {59, 68, 79, 165.35, 1, 1, ""},
      {60, 69, 92, 423.6, 1, 1, ""},
  };
  // Frame 300 holds six title objects at full alpha, plus the sixteen intro depths faded to 0.
  const DisplayList& list = builtMovie().frame(300);
  for (const TitleObject& o : objects) {
    ASSERT_TRUE(list.contains(o.depth)) << o.depth;
    const Shown& s = list.at(o.depth);
    EXPECT_EQ(s.id, o.id) << "depth " << o.depth;
    EXPECT_NEAR(s.x(), o.x, kPosTolerance) << "depth " << o.depth;
    EXPECT_NEAR(s.y(), o.y, kPosTolerance) << "depth " << o.depth;
    EXPECT_NEAR(s.scaleX(), o.sx, kScaleTolerance) << "depth " << o.depth;
    EXPECT_NEAR(s.scaleY(), o.sy, kScaleTolerance) << "depth " << o.depth;
    EXPECT_EQ(s.name, o.name) << "depth " << o.depth;
    EXPECT_EQ(s.alpha(), 1.0) << "depth " << o.depth;
  }
  for (std::uint16_t depth : introDepths()) {
    EXPECT_EQ(list.at(depth).alpha(), 0) << "intro object at depth " << depth << " left unseen";
  }
  EXPECT_EQ(list.at(1).id, 58);
  // 16 intro depths + 6 title objects = 22 entries.
  EXPECT_EQ(list.size(), 22u);
  // The plate covers x 77 to 242.95, y 163.3 to 188.3.
  const swf::Rect plate = builtMovie().shape(59).bounds;
  // The right and bottom edges of the plate are its placement plus the scaled shape edges in px.
  EXPECT_NEAR(77 + plate.xMax / 20.0 * 0.46355, 242.95, 0.02);
  EXPECT_NEAR(163.3 + plate.yMax / 20.0 * 0.05377, 188.3, 0.02);
}

TEST(TitleScreen, Frame301RemovesExactlyTheTwentyTwo) {
  // framesOf splits the root tags per frame from 0, so index 300 is root frame 301.
  const auto frames = framesOf(builtMovie().movie.tags);
  std::set<std::uint16_t> removed;
  for (const swf::Tag* tag : frames.at(300)) {
    if (const auto* r = std::get_if<swf::RemoveObject>(&tag->body)) {
      // set::insert returns false for a depth it already holds, which flags a second removal of
      // the same depth.
      EXPECT_TRUE(removed.insert(r->depth).second) << "depth " << r->depth << " removed twice";
    }
  }
  const std::vector<std::uint16_t> intro = introDepths();
  std::set<std::uint16_t> expected(intro.begin(), intro.end());
  // The six title-screen depths join the sixteen intro depths. Frame 301 must remove exactly these
  // 22 and nothing more.
  for (std::uint16_t d : std::initializer_list<std::uint16_t>{53, 54, 55, 58, 59, 60}) {
    expected.insert(d);
  }
  EXPECT_EQ(removed, expected);
  // Removals come before the game screen's placements.
  bool placed = false;
  // Once any PlaceObject is seen, a later RemoveObject in the same frame fails. So all removals
  // must come first.
  for (const swf::Tag* tag : frames.at(300)) {
    if (std::holds_alternative<swf::PlaceObject>(tag->body)) {
      placed = true;
    }
    if (std::holds_alternative<swf::RemoveObject>(tag->body)) {
      EXPECT_FALSE(placed);
    }
  }
}

TEST(TitleScreen, NothingOfTheIntroRemainsOnFrame301) {
  const DisplayList& before = builtMovie().frame(300);
  const DisplayList& after = builtMovie().frame(301);
  for (const auto& [depth, shown] : after) {
    if (before.contains(depth)) {
      // A depth that frame 301 reuses must hold a different character than on frame 300. The only
      // exception is character 57, the game background that frame 300 already shows.
      EXPECT_FALSE(before.at(depth).id == shown.id && shown.id != 57)
          << "depth " << depth << " kept character " << shown.id;
    }
  }
}

}  // namespace
}  // namespace movie_test
