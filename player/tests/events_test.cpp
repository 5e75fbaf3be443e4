// Listeners: the frame event every tick, one listener per method of one
// object, removal by the same three, and the player's error ending a
// listener or script with the steps before it done.
#include <gtest/gtest.h>

#include "player/flash.h"
#include "test_movie.h"

namespace player {
namespace {

using testing::Frame;
using testing::TestPlayer;

class Counting : public MovieClip {
 public:
  int heard = 0;
  int heardOther = 0;
  Ref<MovieClip> missing;
  std::vector<std::string> steps;

  Counting() { addFrameScript(0, &Counting::frame1, 1, &Counting::frame2); }
  void listen(Event& /*event*/) { ++heard; }
  void other(Event& /*event*/) { ++heardOther; }
  void failing(Event& /*event*/) {
    steps.emplace_back("listener before");
    missing->play();
    steps.emplace_back("listener after");
  }

 private:
  void frame1() {
    stop();
    steps.emplace_back("frame1 before");
    missing->stop();
    steps.emplace_back("frame1 after");
  }
  void frame2() { steps.emplace_back("frame2"); }
};

swf::Movie twoFrames() {
  return testing::movie({testing::bind({{0, "t.Counting"}})}, {Frame{}, Frame{}});
}

ClassRegistry classes() {
  ClassRegistry r;
  r.add<Counting>("t.Counting");
  return r;
}

TEST(EnterFrame, ReachesItsListenerOnceEveryTickPlayingOrStopped) {
  TestPlayer t(twoFrames(), classes());
  t.ticks(1);
  auto& root = dynamic_cast<Counting&>(t.player->root());
  root.addEventListener(Event::ENTER_FRAME, &root, &Counting::listen);
  t.ticks(3);
  EXPECT_FALSE(root.isPlaying());
  EXPECT_EQ(root.heard, 3);
  root.play();
  t.ticks(4);
  EXPECT_EQ(root.heard, 7);
}

TEST(EnterFrame, TheSameListenerAddedTwiceIsOneAndIsRemovedByTheSameThree) {
  TestPlayer t(twoFrames(), classes());
  t.ticks(1);
  auto& root = dynamic_cast<Counting&>(t.player->root());
  root.addEventListener(Event::ENTER_FRAME, &root, &Counting::listen);
  root.addEventListener(Event::ENTER_FRAME, &root, &Counting::listen);
  root.addEventListener(Event::ENTER_FRAME, &root, &Counting::other);
  t.ticks(1);
  EXPECT_EQ(root.heard, 1);
  EXPECT_EQ(root.heardOther, 1);
  // Another capture flag or another method does not remove it.
  root.removeEventListener(Event::ENTER_FRAME, &root, &Counting::listen, true);
  t.ticks(1);
  EXPECT_EQ(root.heard, 2);
  root.removeEventListener(Event::ENTER_FRAME, &root, &Counting::listen);
  t.ticks(2);
  EXPECT_EQ(root.heard, 2);
  EXPECT_EQ(root.heardOther, 4);
  EXPECT_TRUE(root.hasEventListener(Event::ENTER_FRAME));
}

TEST(ScriptErrors, EndTheScriptKeepTheStepsBeforeAndTheMovieGoesOn) {
  TestPlayer t(twoFrames(), classes());
  t.ticks(1);
  auto& root = dynamic_cast<Counting&>(t.player->root());
  ASSERT_EQ(t.host.errors.size(), 1U);
  EXPECT_NE(t.host.errors[0].find("#1009"), std::string::npos) << t.host.errors[0];
  EXPECT_FALSE(root.isPlaying()) << "stop() before the error stays done";
  root.addEventListener(Event::ENTER_FRAME, &root, &Counting::failing);
  root.addEventListener(Event::ENTER_FRAME, &root, &Counting::listen);
  root.play();
  t.ticks(1);
  EXPECT_EQ(root.currentFrame(), 2);
  EXPECT_EQ(root.heard, 1) << "the next listener still runs";
  EXPECT_EQ(t.host.errors.size(), 2U);
  const std::vector<std::string> expected = {"frame1 before", "listener before", "frame2"};
  EXPECT_EQ(root.steps, expected);
}

TEST(ScriptErrors, NullRefUseThrowsThePlayersError) {
  Ref<MovieClip> none;
  EXPECT_THROW(none->play(), NullReferenceError);
  EXPECT_THROW((void)*none, NullReferenceError);
  EXPECT_FALSE(none);
}

}  // namespace
}  // namespace player
