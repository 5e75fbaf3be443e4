#include "app/stage_fit.h"

#include <gtest/gtest.h>

namespace app {
namespace {

// The game's portrait stage; other movies bring their own.
constexpr player::StageSize kGameStage{320, 480};

TEST(StageFit, StageFillsTheWindowWithBarsOnOneAxis) {
  const struct {
    int width, height;
    StageFit expected;
  } cases[] = {
      {320, 480, {1.0, 0, 0, 320, 480}},
      {640, 960, {2.0, 0, 0, 640, 960}},
      {960, 1440, {3.0, 0, 0, 960, 1440}},
      {800, 960, {2.0, 80, 0, 640, 960}},       // bars left and right
      {640, 1200, {2.0, 0, 120, 640, 960}},     // bars above and below
      {1920, 1080, {2.25, 600, 0, 720, 1080}},  // a landscape screen
      {400, 480, {1.0, 40, 0, 320, 480}},
      {321, 481, {481.0 / 480, 0, 0, 321, 481}},
      {160, 1000, {0.5, 0, 380, 160, 240}},
      {0, 480, {}},
      {320, 0, {}},
      {-5, -5, {}},
  };
  for (const auto& c : cases) {
    const StageFit fit = fitStage(kGameStage, c.width, c.height);
    EXPECT_DOUBLE_EQ(fit.scale, c.expected.scale) << c.width << " x " << c.height;
    EXPECT_EQ(fit.x, c.expected.x) << c.width << " x " << c.height;
    EXPECT_EQ(fit.y, c.expected.y) << c.width << " x " << c.height;
    EXPECT_EQ(fit.width, c.expected.width) << c.width << " x " << c.height;
    EXPECT_EQ(fit.height, c.expected.height) << c.width << " x " << c.height;
  }
}

TEST(StageFit, TheStageNeverSpillsOutOfTheWindow) {
  for (int width = 1; width < 700; width += 7) {
    for (int height = 1; height < 1000; height += 11) {
      const StageFit fit = fitStage(kGameStage, width, height);
      ASSERT_LE(fit.x + fit.width, width) << width << " x " << height;
      ASSERT_LE(fit.y + fit.height, height) << width << " x " << height;
      ASSERT_GE(fit.x, 0);
      ASSERT_GE(fit.y, 0);
      // The bars lie on one axis only (to a pixel of rounding).
      ASSERT_TRUE(width - fit.width <= 1 || height - fit.height <= 1) << width << " x " << height;
    }
  }
}

TEST(StageFit, WindowOpensAsLargeAsTheScreenAllowsAndAtLeastTwiceWhereItFits) {
  const struct {
    int usableWidth, usableHeight;
    double scale;
  } cases[] = {
      {1280, 1024, 2.0},  // 976 px left below the title bar: 2 fits, 2.25 does not
      {1920, 1050, 2.0},        {1920, 1400, 2.75},  // 1352 / 480 = 2.82
      {2560, 1400, 2.75},       {3840, 2110, 4.25},  // 2062 / 480 = 4.30
      {640, 1008, 2.0},                              // exactly 2
      {639, 1200, 1.75},                             // too narrow for 2
      {1366, 768, 1.5},                              // 720 / 480
      {800, 600, 1.0},                               // 552 / 480 = 1.15
      {1024, 400, 352.0 / 480},                      // below 1: the exact fit
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(openingScale(kGameStage, c.usableWidth, c.usableHeight), c.scale)
        << c.usableWidth << " x " << c.usableHeight;
  }
}

// The stage's size is the movie's: a landscape movie fills a landscape
// window, and a movie whose header gives no stage has nothing to fit.
TEST(StageFit, TheStageIsTheMoviesOwn) {
  const struct {
    player::StageSize stage;
    int width, height;
    StageFit expected;
    double opening;  // scale on a 1920 x 1080 screen
  } cases[] = {
      {{550, 400}, 1100, 800, {2.0, 0, 0, 1100, 800}, 2.5},
      {{550, 400}, 1100, 1000, {2.0, 0, 100, 1100, 800}, 2.5},
      {{320, 480}, 1100, 800, {800.0 / 480, 283, 0, 533, 800}, 2.0},
      {{0, 480}, 640, 960, {}, 1},
      {{320, -20}, 640, 960, {}, 1},
  };
  for (const auto& c : cases) {
    const StageFit fit = fitStage(c.stage, c.width, c.height);
    EXPECT_EQ(fit, c.expected) << c.stage.width << " x " << c.stage.height << " in " << c.width
                               << " x " << c.height << ": " << fit.scale << " " << fit.x << " "
                               << fit.y << " " << fit.width << " " << fit.height;
    EXPECT_DOUBLE_EQ(openingScale(c.stage, 1920, 1080), c.opening)
        << c.stage.width << " x " << c.stage.height;
  }
}

TEST(StageSize, ComesFromTheMoviesHeader) {
  swf::Header header;
  header.frameSize = {0, 320 * 20, 0, 480 * 20};
  EXPECT_EQ(player::stageSizeOf(header), (player::StageSize{320, 480}));
  header.frameSize = {-200, 550 * 20 - 200, 100, 400 * 20 + 100};
  EXPECT_EQ(player::stageSizeOf(header), (player::StageSize{550, 400}));
  header.frameSize = {0, 11, 0, 30};
  EXPECT_EQ(player::stageSizeOf(header), (player::StageSize{0.55, 1.5}));
}

TEST(StageFit, PointsOnTheStageMapToStagePixels) {
  const StageFit fit = fitStage(kGameStage, 800, 960);  // scale 2, bars of 80 at the sides
  const struct {
    double x, y, stageX, stageY;
  } cases[] = {
      {80, 0, 0, 0},
      {720, 960, 320, 480},
      {400, 732, 160, 366},  // the middle of "JUGAR"
      {81, 959, 0.5, 479.5},
  };
  for (const auto& c : cases) {
    const StagePoint at = toStage(fit, kGameStage, c.x, c.y);
    EXPECT_DOUBLE_EQ(at.x, c.stageX) << c.x << ", " << c.y;
    EXPECT_DOUBLE_EQ(at.y, c.stageY) << c.x << ", " << c.y;
  }
}

// Off the stage by the player's rule, past the edge the point lies beyond,
// where a selection drag follows it.
TEST(StageFit, PointsInTheBarsAreOffTheStage) {
  enum Side { Left, Right, Above, Below, Nowhere };
  const struct {
    int width, height;
    double x, y;
    Side side;
  } cases[] = {
      {800, 960, 0, 10, Left},        // the bar on the left
      {800, 960, 79.5, 480, Left},    // just left of the stage
      {800, 960, 720.5, 480, Right},  // just right of it
      {800, 960, 799, 959, Right},    // the bar on the right, at the bottom
      {640, 1400, 320, 0, Above},     // the bar above
      {640, 1400, 320, 219, Above},   // just above the stage
      {640, 1400, 320, 1181, Below},  // just below it
      {640, 1400, 402, 1280, Below},  // below: where ">>>" waits, off the stage
      {1400, 640, 100, 320, Left},    // a landscape window's left bar
      {1400, 640, 1300, 320, Right},  // and its right bar
      // 321.33 pixels rounded down to 321 for the stage's width: the bar
      // starts where the stage's last third of a pixel would lie.
      {400, 482, 360.2, 240, Right},
      {0, 0, 0, 0, Nowhere},  // no room for the stage at all
  };
  for (const auto& c : cases) {
    const StageFit fit = fitStage(kGameStage, c.width, c.height);
    const StagePoint at = toStage(fit, kGameStage, c.x, c.y);
    const bool on = at.x >= 0 && at.y >= 0 && at.x <= kGameStage.width && at.y <= kGameStage.height;
    EXPECT_FALSE(on) << c.width << " x " << c.height << " at " << c.x << ", " << c.y;
    const bool past = c.side == Left    ? at.x < 0
                      : c.side == Right ? at.x > kGameStage.width
                      : c.side == Above ? at.y < 0
                      : c.side == Below ? at.y > kGameStage.height
                                        : true;
    EXPECT_TRUE(past) << c.width << " x " << c.height << " at " << c.x << ", " << c.y << " gives "
                      << at.x << ", " << at.y;
  }
  // Along the bar a point keeps its place: a drag follows it there.
  const StagePoint right = toStage(fitStage(kGameStage, 800, 960), kGameStage, 799, 177 * 2);
  EXPECT_DOUBLE_EQ(right.x, 359.5);
  EXPECT_DOUBLE_EQ(right.y, 177);
}

}  // namespace
}  // namespace app
