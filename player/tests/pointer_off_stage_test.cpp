// The pointer off the 320 x 480 stage: objects parked around it are drawn
// there but out of reach, a release off it is a release away from the
// pressed button, and leaving it leaves the button the pointer was over.
#include <gtest/gtest.h>

#include <cmath>

#include "player/flash.h"
#include "pointer_log.h"
#include "test_movie.h"

namespace player {
namespace {

using testing::Frame;
using testing::TestPlayer;

class Edges : public testing::PointerLog {
 public:
  Ref<SimpleButton> arriba, abajo, izquierda, derecha, borde;

  Edges() {
    declare("arriba", arriba);
    declare("abajo", abajo);
    declare("izquierda", izquierda);
    declare("derecha", derecha);
    declare("borde", borde);
    addFrameScript(0, &Edges::frame1);
  }
  [[nodiscard]] std::vector<SimpleButton*> buttons() const {
    return {arriba.get(), abajo.get(), izquierda.get(), derecha.get(), borde.get()};
  }

 private:
  void frame1() {
    stop();
    for (SimpleButton* b : buttons()) {
      listenTo(*b);
    }
    listenTo(*stage());  // every event that bubbles, and the presses on nothing
  }
};

// Four 40 x 40 buttons parked wholly off the stage, one on each side, as
// the game parks its controls, and `borde` straddling the right edge: x 300
// to 340, y 220 to 260.
swf::Movie edges() {
  std::vector<swf::TagBody> defs = {
      testing::rectangle(1, 0, 0, 40, 40),
      testing::rectangle(2, 0, 0, 40, 40),
      testing::button(20, 1, 2, 2, 1),
      testing::bind({{0, "t.Edges"}}),
  };
  return testing::movie(defs, {Frame{
                                  testing::place(1, 20, "arriba", 140, -100),
                                  testing::place(2, 20, "abajo", 140, 530),
                                  testing::place(3, 20, "izquierda", -100, 220),
                                  testing::place(4, 20, "derecha", 400, 220),
                                  testing::place(5, 20, "borde", 300, 220),
                              }});
}

ClassRegistry classes() {
  ClassRegistry r;
  r.add<Edges>("t.Edges");
  return r;
}

struct Point {
  const char* where;
  double x, y;
};

// Points off the stage on every side, each on a drawn parked button, and
// just past the corners and edges.
const Point kOffStage[] = {
    {"onTheButtonAbove", 160, -80},
    {"onTheButtonBelow", 160, 550},
    {"onTheButtonLeft", -80, 240},
    {"onTheButtonRight", 420, 240},
    {"onTheEdgeButtonsOuterHalf", 330, 240},
    {"justLeft", -0.01, 240},
    {"justRight", 320.01, 240},
    {"justAbove", 160, -0.01},
    {"justBelow", 160, 480.01},
    {"pastTheTopLeftCorner", -1, -1},
    {"pastTheBottomRightCorner", 321, 481},
    {"farAway", -1000, -1000},
    {"notANumber", std::nan(""), 240},
};

std::string nameOf(const ::testing::TestParamInfo<Point>& p) { return p.param.where; }

class OffStage : public ::testing::TestWithParam<Point> {
 protected:
  TestPlayer t{edges(), classes()};
  void SetUp() override { t.ticks(1); }
  [[nodiscard]] Edges& board() const { return dynamic_cast<Edges&>(t.player->root()); }
  void expectAllUp() {
    for (SimpleButton* b : board().buttons()) {
      EXPECT_EQ(b->state(), SimpleButton::State::Up) << b->name();
    }
  }
};

TEST_P(OffStage, AMoveAPressAndAReleaseReachNothing) {
  const Point& p = GetParam();
  t.player->pointerMove(p.x, p.y);
  expectAllUp();
  t.player->pointerDown(p.x, p.y);
  expectAllUp();
  t.player->pointerUp(p.x, p.y);
  t.ticks(1);
  expectAllUp();
  EXPECT_EQ(board().heard, std::vector<std::string>{});
}

TEST_P(OffStage, AReleaseThereIsAReleaseAwayFromThePressedButton) {
  const Point& p = GetParam();
  t.player->pointerDown(310, 240);  // the part of `borde` on the stage
  ASSERT_EQ(board().borde->state(), SimpleButton::State::Down);
  t.player->pointerMove(p.x, p.y);
  EXPECT_EQ(board().borde->state(), SimpleButton::State::Up);
  t.player->pointerUp(p.x, p.y);
  EXPECT_EQ(board().heard, (std::vector<std::string>{"borde down", "stage down"}))
      << "the press bubbles to the stage; the release reaches nothing";
  expectAllUp();
}

TEST_P(OffStage, APointerLeavingTheStageLeavesTheButtonItWasOver) {
  const Point& p = GetParam();
  t.player->pointerMove(310, 240);
  ASSERT_EQ(board().borde->state(), SimpleButton::State::Over);
  t.player->pointerMove(p.x, p.y);
  expectAllUp();
  t.ticks(1);  // the tick's look under a still pointer agrees
  expectAllUp();
}

INSTANTIATE_TEST_SUITE_P(EverySide, OffStage, ::testing::ValuesIn(kOffStage), nameOf);

// The stage's own edges belong to it: an object there is reached.
TEST(OnStage, TheStagesEdgesAreOnIt) {
  const Point onEdges[] = {{"rightEdge", 320, 240}, {"topLeftCorner", 0, 0}, {"bottom", 160, 480}};
  for (const Point& p : onEdges) {
    TestPlayer t(edges(), classes());
    t.ticks(1);
    t.player->pointerDown(p.x, p.y);
    t.player->pointerUp(p.x, p.y);
    auto& heard = dynamic_cast<Edges&>(t.player->root()).heard;
    EXPECT_FALSE(heard.empty()) << p.where;
  }
}

TEST(OnStage, APressOffTheStageThenAReleaseOnAButtonIsAReleaseWithoutAPress) {
  TestPlayer t(edges(), classes());
  t.ticks(1);
  t.player->pointerDown(160, 550);
  t.player->pointerMove(310, 240);
  EXPECT_EQ(dynamic_cast<Edges&>(t.player->root()).borde->state(), SimpleButton::State::Up)
      << "pressed elsewhere: not down";
  t.player->pointerUp(310, 240);
  EXPECT_EQ(dynamic_cast<Edges&>(t.player->root()).heard,
            (std::vector<std::string>{"borde up", "stage up"}));
}

}  // namespace
}  // namespace player
