#include "player/shape_paths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace player {
namespace {

// Shapes are written in pixels here and stored in twips, as the file does.
swf::Twips tw(double px) { return static_cast<swf::Twips>(std::lround(px * 20)); }

swf::ShapeRecord moveTo(double x, double y) {
  swf::StyleChange c;
  c.moveTo = std::pair{tw(x), tw(y)};
  return c;
}
swf::ShapeRecord styles(std::uint32_t fill0, std::uint32_t fill1,
                        std::optional<std::uint32_t> line = std::nullopt) {
  swf::StyleChange c;
  c.fillStyle0 = fill0;
  c.fillStyle1 = fill1;
  c.lineStyle = line;
  return c;
}
swf::ShapeRecord moveWith(double x, double y, std::uint32_t fill0, std::uint32_t fill1,
                          std::optional<std::uint32_t> line = std::nullopt) {
  auto r = styles(fill0, fill1, line);
  std::get<swf::StyleChange>(r).moveTo = std::pair{tw(x), tw(y)};
  return r;
}
swf::ShapeRecord line(double dx, double dy) { return swf::StraightEdge{tw(dx), tw(dy)}; }
swf::ShapeRecord curve(double cdx, double cdy, double adx, double ady) {
  return swf::CurvedEdge{tw(cdx), tw(cdy), tw(adx), tw(ady)};
}

swf::FillStyle solid(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  swf::FillStyle f;
  f.color = {r, g, b, 255};
  return f;
}

swf::LineStyle lineOf(std::uint16_t widthTwips) {
  swf::LineStyle l;
  l.width = widthTwips;
  return l;
}

swf::Shape shapeOf(std::vector<swf::ShapeRecord> records, int fills = 1, int lines = 0) {
  swf::Shape s;
  for (int i = 0; i < fills; ++i) {
    s.fills.push_back(solid(static_cast<std::uint8_t>(10 * i), 0, 0));
  }
  for (int i = 0; i < lines; ++i) {
    s.lines.push_back(lineOf(20));
  }
  s.records = std::move(records);
  return s;
}

// Shoelace area with y down: positive when the contour runs clockwise on
// screen, that is with its inside on the right.
double signedArea(const Contour& c) {
  double area = 0;
  PathPoint at = c.start;
  for (const auto& s : c.segments) {
    area += at.x * s.to.y - s.to.x * at.y;
    at = s.to;
  }
  area += at.x * c.start.y - c.start.x * at.y;
  return area / 2;
}

// The paths of one fill style alone, for asking what that fill covers.
ShapePaths onlyFill(const ShapePaths& paths, std::size_t layer, std::uint32_t style) {
  ShapePaths one;
  one.rule = paths.rule;
  one.layers.emplace_back();
  for (const auto& f : paths.layers.at(layer).fills) {
    if (f.styleIndex == style) {
      one.layers[0].fills.push_back(f);
    }
  }
  return one;
}

struct Probe {
  double x, y;
  bool inside;
};

void expectProbes(const ShapePaths& paths, const std::vector<Probe>& probes,
                  const std::string& what) {
  for (const auto& p : probes) {
    EXPECT_EQ(fillContains(paths, p.x, p.y), p.inside)
        << what << ": point (" << p.x << ", " << p.y << ")";
  }
}

TEST(ShapePaths, SquareFromShuffledEdgesIsOneClosedContourInPixels) {
  // The four sides of a 10 x 10 square at (20, 30), each drawn on its own,
  // out of order: bottom, top, left, right; all clockwise, fill on the right.
  auto shape = shapeOf({moveWith(30, 40, 0, 1), line(-10, 0), moveTo(20, 30), line(10, 0),
                        moveTo(20, 40), line(0, -10), moveTo(30, 30), line(0, 10)});
  auto paths = buildShapePaths(shape);

  ASSERT_EQ(paths.layers.size(), 1u);
  ASSERT_EQ(paths.layers[0].fills.size(), 1u);
  const auto& fill = paths.layers[0].fills[0];
  EXPECT_EQ(fill.styleIndex, 1u);
  ASSERT_TRUE(fill.style.has_value());
  ASSERT_EQ(fill.contours.size(), 1u);
  const auto& c = fill.contours[0];
  EXPECT_TRUE(c.closed);
  ASSERT_EQ(c.segments.size(), 4u);
  EXPECT_EQ(c.start, (PathPoint{30, 40}));
  std::vector<PathPoint> corners;
  for (const auto& s : c.segments) {
    corners.push_back(s.to);
  }
  EXPECT_EQ(corners, (std::vector<PathPoint>{{20, 40}, {20, 30}, {30, 30}, {30, 40}}));
  EXPECT_DOUBLE_EQ(signedArea(c), 100.0);

  expectProbes(paths, {{25, 35, true}, {20.5, 39.5, true}, {19.5, 35, false}, {25, 40.5, false}},
               "square");
}

TEST(ShapePaths, HoleIsLeftOpenUnderBothFillRules) {
  // A 40 x 40 square with a 10 x 10 hole in its middle. Both outlines run
  // clockwise; the ring is right of the outer one and left of the inner one.
  auto shape =
      shapeOf({moveWith(0, 0, 0, 1), line(40, 0), line(0, 40), line(-40, 0), line(0, -40),
               moveWith(15, 15, 1, 0), line(10, 0), line(0, 10), line(-10, 0), line(0, -10)});
  for (auto rule : {FillRule::EvenOdd, FillRule::NonZero}) {
    auto paths = buildShapePaths(shape, rule);
    ASSERT_EQ(paths.layers.size(), 1u);
    ASSERT_EQ(paths.layers[0].fills.size(), 1u);
    const auto& contours = paths.layers[0].fills[0].contours;
    ASSERT_EQ(contours.size(), 2u);
    EXPECT_GT(signedArea(contours[0]), 0) << "outer outline keeps its direction";
    EXPECT_LT(signedArea(contours[1]), 0) << "hole outline is turned round";
    expectProbes(paths,
                 {{5, 5, true}, {35, 20, true}, {20, 20, false}, {16, 24, false}, {45, 20, false}},
                 rule == FillRule::EvenOdd ? "even-odd" : "non-zero");
  }
}

TEST(ShapePaths, FillZeroIsLeftAndFillOneIsRightOfAnEdge) {
  // Two 10 x 10 squares side by side, style 1 at x 0..10 and style 2 at
  // x 10..20. The shared side runs down: style 2 on its left (fill 0),
  // style 1 on its right (fill 1).
  auto shape = shapeOf({moveWith(0, 0, 0, 1), line(10, 0), moveWith(10, 0, 2, 1), line(0, 10),
                        moveWith(10, 10, 0, 1), line(-10, 0), line(0, -10), moveWith(10, 0, 0, 2),
                        line(10, 0), line(0, 10), line(-10, 0)},
                       2);
  auto paths = buildShapePaths(shape);
  ASSERT_EQ(paths.layers.size(), 1u);
  ASSERT_EQ(paths.layers[0].fills.size(), 2u);
  for (const auto& fill : paths.layers[0].fills) {
    ASSERT_EQ(fill.contours.size(), 1u) << "style " << fill.styleIndex;
    EXPECT_TRUE(fill.contours[0].closed) << "style " << fill.styleIndex;
    EXPECT_DOUBLE_EQ(signedArea(fill.contours[0]), 100.0) << "style " << fill.styleIndex;
  }
  expectProbes(onlyFill(paths, 0, 1), {{5, 5, true}, {15, 5, false}}, "style 1");
  expectProbes(onlyFill(paths, 0, 2), {{5, 5, false}, {15, 5, true}}, "style 2");
}

TEST(ShapePaths, CurvedCornerKeepsItsControlPoint) {
  // A 20 x 20 square whose top right corner is a quarter curve.
  auto shape = shapeOf({moveWith(0, 0, 0, 1), line(10, 0), curve(10, 0, 0, 10), line(0, 10),
                        line(-20, 0), line(0, -20)});
  auto paths = buildShapePaths(shape);
  const auto& c = paths.layers.at(0).fills.at(0).contours.at(0);
  ASSERT_EQ(c.segments.size(), 5u);
  EXPECT_TRUE(c.closed);
  EXPECT_TRUE(c.segments[1].curved);
  EXPECT_EQ(c.segments[1].control, (PathPoint{20, 0}));
  EXPECT_EQ(c.segments[1].to, (PathPoint{20, 10}));
  // The curve passes through (17.5, 2.5) at its middle.
  expectProbes(paths, {{17, 3, true}, {19.5, 0.5, false}, {18, 2, false}, {5, 5, true}},
               "curved corner");
}

// The rounded face of an 80 x 40 button centred on its origin: each corner
// is one curve with the box corner as control point, leaving the horizontal
// side 4.65 px from the corner and meeting the vertical side 5.9 px (top)
// or 5.85 px (bottom) from it.
swf::Shape buttonFace() {
  return shapeOf({moveWith(-35.35, -20, 0, 1), line(70.7, 0), curve(4.65, 0, 0, 5.9),
                  line(0, 28.25), curve(0, 5.85, -4.65, 0), line(-70.7, 0),
                  curve(-4.65, 0, 0, -5.85), line(0, -28.25), curve(0, -5.9, 4.65, 0)});
}

TEST(ShapePaths, RoundedButtonFaceMissesOutsideItsCorners) {
  auto paths = buildShapePaths(buttonFace());
  const auto& c = paths.layers.at(0).fills.at(0).contours.at(0);
  EXPECT_TRUE(c.closed);
  EXPECT_EQ(c.segments.size(), 8u);
  expectProbes(paths,
               {
                   {0, 0, true},      // the middle, where the label is
                   {-39.5, 0, true},  // near the left side
                   {39.5, 19.5 - 5, true},
                   {-38, -17, true},       // inside the top left curve
                   {-39.5, -19.5, false},  // in the box, outside each corner's curve
                   {39.5, -19.5, false},
                   {39.5, 19.5, false},
                   {-39.5, 19.5, false},
                   {-39, -18.7, false},
                   {0, -20.5, false},  // outside the box
                   {40.5, 0, false},
               },
               "button face");
}

TEST(ShapePaths, NewStylesStartALayerAboveWithItsOwnIndices) {
  swf::StyleChange change;
  change.newStyles = swf::StyleChange::NewStyles{{solid(1, 2, 3)}, {lineOf(40)}};
  change.fillStyle1 = 1;
  change.lineStyle = 1;
  change.moveTo = std::pair{tw(50), tw(0)};
  auto shape = shapeOf({moveWith(0, 0, 0, 1), line(10, 0), line(0, 10), line(-10, 0), line(0, -10),
                        change, line(10, 0), line(0, 10), line(-10, 0), line(0, -10)});
  auto paths = buildShapePaths(shape);
  ASSERT_EQ(paths.layers.size(), 2u);
  ASSERT_EQ(paths.layers[1].fills.size(), 1u);
  ASSERT_TRUE(paths.layers[1].fills[0].style.has_value());
  EXPECT_EQ(paths.layers[1].fills[0].style->color, (swf::Rgba{1, 2, 3, 255}))
      << "index 1 of the second layer names the new array's style";
  EXPECT_TRUE(paths.layers[0].strokes.empty());
  ASSERT_EQ(paths.layers[1].strokes.size(), 1u);
  EXPECT_EQ(paths.layers[1].strokes[0].style->width, 40);
  EXPECT_TRUE(paths.layers[1].strokes[0].contours.at(0).closed);
  expectProbes(paths, {{5, 5, true}, {55, 5, true}, {30, 5, false}}, "two layers");
}

TEST(ShapePaths, StrokesAreJoinedOpenOrClosed) {
  // Line style 1: an open polyline of two edges. Line style 2: a rectangle
  // outline drawn in two pieces (a fill change in between) and started
  // midway, so that its pieces must be joined.
  auto shape = shapeOf(
      {moveWith(0, 0, 0, 0, 1), line(10, 0), line(0, 10), moveWith(30, 10, 0, 0, 2), line(-10, 0),
       line(0, -10), styles(0, 1), line(10, 0), moveTo(30, 0), styles(0, 0), line(0, 10)},
      1, 2);
  auto paths = buildShapePaths(shape);
  ASSERT_EQ(paths.layers.size(), 1u);
  const auto& strokes = paths.layers[0].strokes;
  ASSERT_EQ(strokes.size(), 2u);

  ASSERT_EQ(strokes[0].contours.size(), 1u);
  EXPECT_FALSE(strokes[0].contours[0].closed);
  EXPECT_EQ(strokes[0].contours[0].segments.size(), 2u);

  ASSERT_EQ(strokes[1].contours.size(), 1u) << "the rectangle's pieces are one outline";
  EXPECT_TRUE(strokes[1].contours[0].closed);
  EXPECT_EQ(strokes[1].contours[0].segments.size(), 4u);
}

TEST(ShapePaths, StrokePiecesGivenOutOfOrderMakeOneLine) {
  // A polyline A-B-C-D written as C-D, then A-B, then B-C.
  auto shape = shapeOf({moveWith(20, 10, 0, 0, 1), line(10, 0), moveTo(0, 0), line(10, 0),
                        moveTo(10, 0), line(10, 10)},
                       0, 1);
  auto paths = buildShapePaths(shape);
  const auto& contours = paths.layers.at(0).strokes.at(0).contours;
  ASSERT_EQ(contours.size(), 1u);
  EXPECT_FALSE(contours[0].closed);
  EXPECT_EQ(contours[0].start, (PathPoint{0, 0}));
  ASSERT_EQ(contours[0].segments.size(), 3u);
  EXPECT_EQ(contours[0].segments.back().to, (PathPoint{30, 10}));
}

TEST(ShapePaths, FillRuleDecidesWhereOutlinesOverlap) {
  // Two overlapping squares of one style, both clockwise.
  swf::DefineShape def;
  def.shape = shapeOf({moveWith(0, 0, 0, 1), line(20, 0), line(0, 20), line(-20, 0), line(0, -20),
                       moveTo(10, 10), line(20, 0), line(0, 20), line(-20, 0), line(0, -20)});
  struct Case {
    std::uint8_t version;
    bool winding;
    bool overlapInside;
  };
  for (auto c : {Case{3, true, false}, Case{4, false, false}, Case{4, true, true}}) {
    def.version = c.version;
    def.usesFillWindingRule = c.winding;
    auto paths = buildShapePaths(def);
    std::string what =
        "DefineShape" + std::to_string(c.version) + (c.winding ? " with the winding flag" : "");
    expectProbes(paths, {{5, 5, true}, {25, 25, true}, {15, 15, c.overlapInside}}, what);
  }
}

TEST(ShapePaths, GlyphOutlinesWithoutStylesStillGivePaths) {
  // Font glyphs carry no style arrays; their fill index names none.
  swf::Shape glyph;
  glyph.records = {moveWith(0, 0, 1, 0), line(0, 10), line(10, 0), line(0, -10), line(-10, 0)};
  auto paths = buildShapePaths(glyph);
  ASSERT_EQ(paths.layers.size(), 1u);
  ASSERT_EQ(paths.layers[0].fills.size(), 1u);
  EXPECT_FALSE(paths.layers[0].fills[0].style.has_value());
  EXPECT_TRUE(paths.layers[0].fills[0].contours.at(0).closed);
  expectProbes(paths, {{5, 5, true}, {15, 5, false}}, "glyph");
}

TEST(ShapePaths, BrokenOutlineStaysOpenAndIsFilledAsIfClosed) {
  // A triangle missing its last side, and an edge naming a style that does
  // not exist: neither may break the build.
  auto shape =
      shapeOf({moveWith(0, 0, 0, 1), line(10, 0), line(0, 10), moveWith(50, 50, 0, 7), line(5, 0)});
  auto paths = buildShapePaths(shape);
  ASSERT_EQ(paths.layers.size(), 1u);
  ASSERT_EQ(paths.layers[0].fills.size(), 2u);
  EXPECT_FALSE(paths.layers[0].fills[0].contours.at(0).closed);
  EXPECT_FALSE(paths.layers[0].fills[1].style.has_value());
  expectProbes(paths, {{8, 2, true}, {2, 8, false}}, "open triangle");
}

TEST(ShapePaths, EmptyShapeHasNoLayersAndContainsNothing) {
  auto paths = buildShapePaths(swf::Shape{});
  EXPECT_TRUE(paths.layers.empty());
  EXPECT_FALSE(fillContains(paths, 0, 0));
}

}  // namespace
}  // namespace player
