// A frame's drawing work against its budget: edges counted for every
// placement and glyph, the area lines sweep, masks nested; what passes it
// is left out, told once.
#include "render/frame_budget.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/limits.h"
#include "player/shape_paths.h"
#include "render/renderer.h"
#include "render/tests/draw_test_support.h"

namespace render::testing {
namespace {

namespace limits = player::limits;

constexpr swf::Rgba kRed{255, 0, 0, 255};

// A zigzag of `edges` straight edges, filled, or drawn with a line of
// `linePx` pixels when it is given.
swf::DefineShape zigzag(std::uint16_t id, std::size_t edges, double linePx = 0) {
  // The rectangle supplies the shape's base fields and its one red fill, which is fill style 1 in
  // the filled case. Its records are replaced below, so none of its own outline is drawn.
  swf::DefineShape s = rectShape(0, 0, 10, 10, solidFill(kRed));
  s.id = id;
  swf::StyleChange start;
  start.moveTo = std::pair{0, 0};
  if (linePx > 0) {
    s.shape.fills.clear();
    swf::LineStyle line;
    // Line widths are in twips, 20 to the pixel, so a 100 px line is stored as 2000.
    line.width = static_cast<std::uint16_t>(linePx * 20);
    line.color = kRed;
    s.shape.lines = {line};
    start.lineStyle = 1;
  } else {
    start.fillStyle1 = 1;
  }
  s.shape.records = {start};
  for (std::size_t i = 0; i < edges; ++i) {
    // Each edge steps 20 across while the other step flips sign. The outline zigzags back and
    // forth and does not wander off, so only the edge count grows.
    s.shape.records.emplace_back(swf::StraightEdge{20, i % 2 == 0 ? 20 : -20});
  }
  return s;
}

// `shape` is declared before `outlines`, so it is built first and the outlines are made from it.
// draw() hands out pointers into this object, so every command copied from it must be used while
// the Placed still lives.
struct Placed {
  swf::DefineShape shape;
  player::ShapePaths outlines;
  explicit Placed(swf::DefineShape s)
      : shape(std::move(s)), outlines(player::buildShapePaths(shape)) {}
  // The two empty braces leave the placement's other two fields at their defaults.
  [[nodiscard]] player::ShapeDraw draw() const { return {&shape, {}, {}, &outlines}; }
};

// Collects every report with its reason. sink() captures `this`, so the Told must outlive every
// call that may report through it.
struct Told {
  std::vector<std::pair<OverBudget, std::string>> said;
  LeftOut sink() {
    return [this](OverBudget why, const std::string& m) { said.emplace_back(why, m); };
  }
};

player::DrawList listOf(std::vector<player::DrawCommand> commands) {
  player::DrawList list;
  list.commands = std::move(commands);
  return list;
}

// `kept` is how many placements the test expects to be drawn. `why` is the expected reason, or
// empty when nothing should be left out.
struct PlacementCase {
  std::string name;
  std::size_t edges, placements;
  double linePx;
  std::size_t kept;  // placements drawn
  std::optional<OverBudget> why;
};

class Placements : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(Placements, PastTheBudgetAreLeftOutAndTold) {
  const auto& c = GetParam();
  const Placed shape(zigzag(7, c.edges, c.linePx));
  // All placements are copies of one command, so every one costs the same edges.
  std::vector<player::DrawCommand> commands(c.placements, shape.draw());
  Told told;
  const auto fitted = withinBudget(listOf(commands), told.sink());
  // An empty result means the list went through unchanged, so every placement counts as kept. In
  // EdgesAtTheLimit, kFrameEdges / 10'000 placements of 10'000 edges stay within the limit, and
  // all of them are kept.
  EXPECT_EQ(fitted ? fitted->commands.size() : c.placements, c.kept);
  if (!c.why) {
    // The streamed message is only built when the expectation fails, so front() is never read on
    // an empty list.
    EXPECT_TRUE(told.said.empty()) << told.said.front().second;
    return;
  }
  // One report for each placement that is left out: EdgesPastTheLimit drops its 3 extra placements
  // and expects 3 reports.
  ASSERT_EQ(told.said.size(), c.placements - c.kept);
  EXPECT_EQ(told.said.front().first, *c.why);
  EXPECT_TRUE(told.said.front().second.starts_with("shape 7 is left out of the frame"))
      << told.said.front().second;
}

// The test name comes from each case's `name` field. The line cases use one and two placements, so
// the second 100 px line is the one that passes the area limit.
INSTANTIATE_TEST_SUITE_P(
    Frame, Placements,
    ::testing::Values(PlacementCase{"EdgesAtTheLimit", 10'000, limits::kFrameEdges / 10'000, 0,
                                    limits::kFrameEdges / 10'000, std::nullopt},
                      PlacementCase{"EdgesPastTheLimit", 10'000, limits::kFrameEdges / 10'000 + 3,
                                    0, limits::kFrameEdges / 10'000, OverBudget::Edges},
                      // 10,000 segments of a 100 px line: 1e8 square pixels each.
                      PlacementCase{"LineAreaAtTheLimit", 10'000, 1, 100, 1, std::nullopt},
                      PlacementCase{"LineAreaPastTheLimit", 10'000, 2, 100, 1,
                                    OverBudget::LineArea}),
    [](const auto& param) { return param.param.name; });

TEST(FrameBudget, ARunKeepsTheGlyphsThatFit) {
  swf::DefineFont3 font;
  font.id = 3;
  // The glyph's records are one style-change record plus 10'000 edges, so `fit` is kFrameEdges
  // divided by 10'001.
  font.glyphs.push_back(zigzag(1, 10'000).shape);
  const std::size_t fit = limits::kFrameEdges / font.glyphs[0].records.size();
  for (std::size_t glyphs : {fit, fit + 5}) {
    player::TextDraw run;
    run.font = &font;
    // The run is named by this number in the report ("text 12").
    run.character = 12;
    run.glyphs.assign(glyphs, player::PlacedGlyph{0, 0, 0});
    Told told;
    const auto fitted = withinBudget(listOf({run}), told.sink());
    // When the glyphs exactly fit, the test expects an empty result and no report.
    if (glyphs == fit) {
      EXPECT_FALSE(fitted);
      EXPECT_TRUE(told.said.empty());
      continue;
    }
    ASSERT_TRUE(fitted);
    // With five glyphs too many, the run is cut to its first `fit` glyphs, and the whole run gets
    // a single report rather than one for each dropped glyph.
    EXPECT_EQ(std::get<player::TextDraw>(fitted->commands.at(0)).glyphs.size(), fit);
    ASSERT_EQ(told.said.size(), 1U);
    EXPECT_TRUE(told.said[0].second.starts_with("text 12 is left out of the frame from glyph"))
        << told.said[0].second;
  }
}

// Builds `depth` masks, each holding `shape`, nested one inside the next, with `shape` as the
// innermost content. That gives 3 × depth + 1 + depth commands.
std::vector<player::DrawCommand> nestedMasks(std::size_t depth, const player::ShapeDraw& shape) {
  std::vector<player::DrawCommand> commands;
  for (std::size_t i = 0; i < depth; ++i) {
    commands.emplace_back(player::BeginMask{});
    commands.emplace_back(shape);
    commands.emplace_back(player::BeginMasked{});
  }
  commands.emplace_back(shape);
  for (std::size_t i = 0; i < depth; ++i) {
    commands.emplace_back(player::EndMask{});
  }
  return commands;
}

TEST(FrameBudget, MasksTooDeepAreLeftOutWithWhatTheyMask) {
  const Placed shape(zigzag(9, 4));
  Told told;
  // This call reports nothing, so the one report counted later comes only from the deeper list.
  EXPECT_FALSE(withinBudget(listOf(nestedMasks(limits::kMaskDepth, shape.draw())), told.sink()));
  EXPECT_TRUE(told.said.empty());

  const auto fitted =
      withinBudget(listOf(nestedMasks(limits::kMaskDepth + 1, shape.draw())), told.sink());
  ASSERT_TRUE(fitted);
  // The innermost mask goes whole: its outlines, its content, its end.
  std::vector<player::DrawCommand> expected;
  // Compared with the input, the innermost BeginMask, its mask shape, its BeginMasked, the content
  // and one EndMask are all gone.
  for (std::size_t i = 0; i < limits::kMaskDepth; ++i) {
    expected.emplace_back(player::BeginMask{});
    expected.emplace_back(shape.draw());
    expected.emplace_back(player::BeginMasked{});
  }
  for (std::size_t i = 0; i < limits::kMaskDepth; ++i) {
    expected.emplace_back(player::EndMask{});
  }
  ASSERT_EQ(fitted->commands.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_TRUE(player::sameDrawing(fitted->commands[i], expected[i])) << "command " << i;
  }
  ASSERT_EQ(told.said.size(), 1U);
  EXPECT_EQ(told.said[0].first, OverBudget::MaskDepth);
  EXPECT_TRUE(
      told.said[0].second.starts_with("shape 9 is left out of the frame with what it masks"))
      << told.said[0].second;
}

TEST(FrameBudget, TheRendererTellsEachReasonOnceAndDrawsWhatFits) {
  // Each big shape has kFrameEdges / 2 + 1 edges, so one fits but two pass the limit. For a limit
  // of 1000, that is 501 + 501 = 1002.
  const swf::DefineShape big = zigzag(7, limits::kFrameEdges / 2 + 1);
  const Placed square(rectShape(0, 0, 40, 40, solidFill(kRed)));
  std::vector<std::string> said;
  Renderer renderer([&said](const std::string& m) { said.push_back(m); });
  // The large ones are shrunk to nothing, so cost no drawing (nor their
  // outlines made): counted all the same.
  const player::ShapeDraw away{&big, {0, 0, 0, 0, 0, 0}, {}, nullptr};
  player::DrawList list = listOf({away, away, square.draw()});
  list.stageWidth = 50;
  list.stageHeight = 50;
  // Three frames go through the same renderer, yet only one message is expected in all: a reason
  // already reported is not reported again.
  for (int frame = 0; frame < 3; ++frame) {
    Shot shot(list, 1, &renderer);
    // The 40 px square covers (20, 20), so it is drawn even though the large shapes are over the
    // budget.
    EXPECT_PIXEL(shot, 20, 20, kRed, 0);  // the small square still fits
  }
  ASSERT_EQ(said.size(), 1U);
  EXPECT_TRUE(said[0].starts_with("shape 7 is left out of the frame")) << said[0];
}

}  // namespace
}  // namespace render::testing
