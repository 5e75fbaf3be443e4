// The pointer: the topmost object under a press, shapes included, on their
// outline; MOUSE_DOWN, MOUSE_UP and CLICK; button pictures; links.
#include <gtest/gtest.h>

#include "player/flash.h"
#include "pointer_log.h"
#include "test_movie.h"

namespace player {
namespace {

using testing::Frame;
using testing::TestPlayer;

// Runs pointer presses, releases and moves over a Board root clip and checks which named objects
// hear MOUSE_DOWN, MOUSE_UP and CLICK, and which state and picture a button shows. board() builds
// the movie and classes() binds its root to Board. Each test builds a TestPlayer from both and
// ticks once, so that frame1 stops the clip and subscribes the listeners. It then feeds pointer
// calls and reads Board::heard or a button's state. The PointerCase rows cover hit areas, releases
// away from or on another object, shapes standing for their clip, depth order and masks.
class Board : public testing::PointerLog {
 public:
  Ref<SimpleButton> boton, otro;
  Ref<MovieClip> panel, masked;

  Board() {
    declare("boton", boton);
    declare("otro", otro);
    declare("panel", panel);
    declare("masked", masked);
    addFrameScript(0, &Board::frame1);
  }

 private:
  void frame1() {
    stop();
    listenTo(*boton);
    listenTo(*otro);
    // panel and masked hear only clicks, so their rows never list down or up; the clip placed as
    // "corner" is neither declared nor listened to.
    listenToClicks(*panel);
    listenToClicks(*masked);
  }
};

// boton at (0,0)-(40,40) with a hit area of only its left half; otro at
// (100,0)-(140,40); a panel clip of one shape at (0,100)-(200,200), and
// above it (higher depth) a shape-only clip in its corner (0,100)-(20,120);
// at (200,300) a clip whose 40 x 40 square shows only through a 10 x 10 mask.
swf::PlaceObject maskOver(swf::PlaceObject p, std::uint16_t clipDepth) {
  // A nonzero clipDepth makes the placed object a mask over the depths above it up to clipDepth;
  // in sprite 32 the 10 x 10 rectangle at depth 1 masks the 40 x 40 square at depth 2.
  p.clipDepth = clipDepth;
  return p;
}

// Shapes 1, 2 and 3 are the Up, Over and Down pictures of both buttons, as DrawTheirCurrentPicture
// checks; the last shape given is the hit area, the 20 x 40 shape 4 for boton.
swf::Movie board() {
  std::vector<swf::TagBody> defs = {
      testing::rectangle(1, 0, 0, 40, 40),
      testing::rectangle(2, 0, 0, 40, 40),
      testing::rectangle(3, 0, 0, 40, 40),
      testing::rectangle(4, 0, 0, 20, 40),
      testing::rectangle(5, 0, 0, 200, 100),
      testing::rectangle(6, 0, 0, 20, 20),
      testing::button(20, 1, 2, 3, 4),
      testing::button(21, 1, 2, 3, 1),
      testing::sprite(30, {Frame{testing::place(1, 5)}}),
      testing::sprite(31, {Frame{testing::place(1, 6)}}),
      testing::sprite(32, {Frame{maskOver(testing::place(1, 7), 2), testing::place(2, 1)}}),
      testing::rectangle(7, 0, 0, 10, 10),
      testing::bind({{0, "t.Board"}}),
  };
  // The first argument of place is the depth, so corner at depth 4 lies above panel at depth 3
  // over (0,100)-(20,120).
  return testing::movie(
      defs, {Frame{testing::place(1, 20, "boton", 0, 0), testing::place(2, 21, "otro", 100, 0),
                   testing::place(3, 30, "panel", 0, 100), testing::place(4, 31, "corner", 0, 100),
                   testing::place(5, 32, "masked", 200, 300)}});
}

ClassRegistry classes() {
  ClassRegistry r;
  r.add<Board>("t.Board");
  return r;
}

struct PointerCase {
  const char* name;
  double downX, downY, upX, upY;
  std::vector<std::string> heard;
};

class PointerEvents : public ::testing::TestWithParam<PointerCase> {};

TEST_P(PointerEvents, GoToTheObjectUnderThePointer) {
  const auto& c = GetParam();
  TestPlayer t(board(), classes());
  t.ticks(1);
  t.player->pointerDown(c.downX, c.downY);
  t.player->pointerUp(c.upX, c.upY);
  EXPECT_EQ(dynamic_cast<Board&>(t.player->root()).heard, c.heard) << c.name;
  // gtest streams the message only on failure, so front() is reached only when errors is
  // non-empty.
  EXPECT_TRUE(t.host.errors.empty()) << t.host.errors.front();
}

// topmostClipWinsOverThePanel hears nothing because (10,110) lands on corner, which has no
// listener; releasedOnAnother gives "otro up" without a click because the press began on boton.
INSTANTIATE_TEST_SUITE_P(
    Cases, PointerEvents,
    ::testing::Values(PointerCase{"tap", 10, 10, 10, 10, {"boton down", "boton up", "boton click"}},
                      PointerCase{"outsideTheHitArea", 30, 10, 30, 10, {}},
                      PointerCase{"releasedAway", 10, 10, 60, 60, {"boton down"}},
                      PointerCase{"releasedOnAnother", 10, 10, 110, 10, {"boton down", "otro up"}},
                      PointerCase{"pressedElsewhereReleasedOn", 60, 60, 110, 10, {"otro up"}},
                      PointerCase{"plainShapeTakesItsClip", 100, 150, 100, 150, {"panel click"}},
                      PointerCase{"topmostClipWinsOverThePanel", 10, 110, 10, 110, {}},
                      PointerCase{"insideTheMask", 205, 305, 205, 305, {"masked click"}},
                      PointerCase{"maskedAway", 230, 330, 230, 330, {}}),
    [](const ::testing::TestParamInfo<PointerCase>& p) { return std::string(p.param.name); });

// Leaving a pressed button shows Up and coming back shows Down while the press is held; (30,10) is
// inside the 40-wide picture but past the 20-wide hit area.
TEST(Buttons, ShowOverWhilePointedAtAndDownWhilePressed) {
  TestPlayer t(board(), classes());
  t.ticks(1);
  auto& b = *dynamic_cast<Board&>(t.player->root()).boton;
  using S = SimpleButton::State;
  EXPECT_EQ(b.state(), S::Up);
  t.player->pointerMove(10, 10);
  EXPECT_EQ(b.state(), S::Over);
  t.player->pointerDown(10, 10);
  EXPECT_EQ(b.state(), S::Down);
  t.player->pointerMove(60, 60);
  EXPECT_EQ(b.state(), S::Up);
  t.player->pointerMove(10, 10);
  EXPECT_EQ(b.state(), S::Down);
  t.player->pointerUp(10, 10);
  EXPECT_EQ(b.state(), S::Over);
  t.player->pointerMove(30, 10);  // inside the picture, outside the hit area
  EXPECT_EQ(b.state(), S::Up);
}

TEST(Buttons, AButtonMovedAwayFromAStillPointerShowsUpAfterTheTick) {
  TestPlayer t(board(), classes());
  t.ticks(1);
  auto& b = *dynamic_cast<Board&>(t.player->root()).boton;
  t.player->pointerMove(10, 10);
  ASSERT_EQ(b.state(), SimpleButton::State::Over);
  b.setY(-100);
  // The state is checked after a tick, whose look under the still pointer finds nothing at (10,10)
  // once the button sits at y -100.
  t.ticks(1);
  EXPECT_EQ(b.state(), SimpleButton::State::Up);
}

TEST(Buttons, DrawTheirCurrentPicture) {
  TestPlayer t(board(), classes());
  t.ticks(1);
  auto shapeIdAt = [&](std::size_t index) {
    // The draw list is rebuilt on each call, so each check sees the picture after the latest
    // pointer call; index 0 is boton at depth 1.
    const auto list = t.player->drawList();
    return std::get<ShapeDraw>(list.commands.at(index)).shape->id;
  };
  EXPECT_EQ(shapeIdAt(0), 1);
  t.player->pointerMove(10, 10);
  EXPECT_EQ(shapeIdAt(0), 2);
  t.player->pointerDown(10, 10);
  EXPECT_EQ(shapeIdAt(0), 3);
}

}  // namespace
}  // namespace player
