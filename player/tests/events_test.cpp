// Listeners: the frame event every tick, one listener per method of one
// object, removal by the same three, and the player's error ending a
// listener or script with the steps before it done; other exceptions told
// apart as faults of ours.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "player/flash.h"
#include "test_movie.h"

namespace player {
namespace {

using testing::Frame;
using testing::TestPlayer;

// Bound to the root, it counts what its listeners hear and records the steps of scripts that fail
// midway on the null `missing`.
class Counting : public MovieClip {
 public:
  int heard = 0;
  int heardOther = 0;
  // It is never set, so every use throws the player's null-reference error.
  Ref<MovieClip> missing;
  std::vector<std::string> steps;

  // Frame index 0 runs frame1 and index 1 runs frame2.
  Counting() { addFrameScript(0, &Counting::frame1, 1, &Counting::frame2); }
  void listen(Event& /*event*/) { ++heard; }
  void other(Event& /*event*/) { ++heardOther; }
  // Records a step, then fails on missing, so the step after it is never recorded.
  void failing(Event& /*event*/) {
    steps.emplace_back("listener before");
    missing->play();
    steps.emplace_back("listener after");
  }

 private:
  void frame1() {
    // stop() runs before the failing line, so the clip stays stopped even though the script ends
    // with error #1009.
    stop();
    steps.emplace_back("frame1 before");
    missing->stop();
    steps.emplace_back("frame1 after");
  }
  void frame2() { steps.emplace_back("frame2"); }
};

// The root is bound to t.Counting on a two-frame timeline with nothing placed.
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
  // Three stopped ticks give 3 calls, and four playing ticks bring the count to 7: the frame event
  // fires whether the clip plays or not.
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
  // A second add with the same type, object and method is ignored, while `other` counts as a
  // separate listener.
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
  // After two more ticks, listen stays at 2 and other reaches 1 + 1 + 2 = 4.
  EXPECT_EQ(root.heardOther, 4);
  EXPECT_TRUE(root.hasEventListener(Event::ENTER_FRAME));
}

TEST(ScriptErrors, EndTheScriptKeepTheStepsBeforeAndTheMovieGoesOn) {
  TestPlayer t(twoFrames(), classes());
  t.ticks(1);
  auto& root = dynamic_cast<Counting&>(t.player->root());
  // Frame 1's script failed on missing, which gives one error, #1009.
  ASSERT_EQ(t.host.errors.size(), 1U);
  EXPECT_NE(t.host.errors[0].find("#1009"), std::string::npos) << t.host.errors[0];
  EXPECT_FALSE(root.isPlaying()) << "stop() before the error stays done";
  root.addEventListener(Event::ENTER_FRAME, &root, &Counting::failing);
  root.addEventListener(Event::ENTER_FRAME, &root, &Counting::listen);
  root.play();
  // In this tick, failing throws after its first step and listen still runs. The advance to frame
  // 2 runs frame2, and the error count reaches 2.
  t.ticks(1);
  EXPECT_EQ(root.currentFrame(), 2);
  EXPECT_EQ(root.heard, 1) << "the next listener still runs";
  EXPECT_EQ(t.host.errors.size(), 2U);
  // Neither "after" step is recorded: each error ended only the script that raised it.
  const std::vector<std::string> expected = {"frame1 before", "listener before", "frame2"};
  EXPECT_EQ(root.steps, expected);
}

// What a script, a listener or a class constructor throws, by where it came
// from: the platform's errors go to the host as the game's script errors,
// anything else as a fault of ours; the movie goes on either way.
std::function<void()>& thrower() {
  // Every Throwing instance shares this one thrower, and each case sets it before the player is
  // built.
  static std::function<void()> f;
  return f;
}

enum class Where { Constructor, FrameScript, Listener };

class Throwing : public MovieClip {
 public:
  // In the Constructor case the throw leaves before addFrameScript, so no instance is built.
  explicit Throwing(Where where) : where_(where) {
    if (where_ == Where::Constructor) {
      thrower()();
    }
    addFrameScript(0, &Throwing::frame1);
  }
  void listen(Event& /*event*/) { thrower()(); }

 private:
  void frame1() {
    if (where_ == Where::FrameScript) {
      thrower()();
    }
  }
  Where where_;
};

// platformError says whether the host should see the throw as a script error rather than a fault.
struct ThrowCase {
  const char* name;
  std::function<void()> thrower;
  bool platformError;
};

TEST(ScriptErrors, ThePlatformsErrorsAreTheGamesAndAnythingElseIsOurs) {
  const ThrowCase throws[] = {
      {"null reference", [] { throw NullReferenceError(); }, true},
      {"another of the platform's errors", [] { throw ScriptError("ReferenceError: x"); }, true},
      {"an index out of range", [] { (void)std::vector<int>{}.at(3); }, false},
      {"a broken rule of ours", [] { throw std::logic_error("no clip"); }, false},
  };
  // Each place is paired with each kind of throw, and every pair gets a fresh player, so the
  // counts start at zero.
  for (const Where where : {Where::Constructor, Where::FrameScript, Where::Listener}) {
    for (const ThrowCase& c : throws) {
      thrower() = c.thrower;
      ClassRegistry r;
      r.add("t.Throwing", [where] { return std::make_shared<Throwing>(where); });
      TestPlayer t(
          testing::movie({testing::bind({{0, "t.Throwing"}})}, {Frame{}, Frame{}, Frame{}}),
          std::move(r));
      // Throws from the constructor and from the frame script happen in this first tick.
      t.ticks(1);
      if (where == Where::Listener) {
        auto& root = t.player->root();
        // The listener is added only after the first tick, so it hears just the next two.
        root.addEventListener(Event::ENTER_FRAME, dynamic_cast<Throwing*>(&root),
                              &Throwing::listen);
      }
      t.ticks(2);
      const std::string what = c.name + std::string(" in ") +
                               (where == Where::Constructor   ? "a constructor"
                                : where == Where::FrameScript ? "a frame script"
                                                              : "a listener");
      // A constructor or a frame script throws once, while the listener throws once per tick.
      const std::size_t told = where == Where::Listener ? 2U : 1U;  // a listener hears two ticks
      EXPECT_EQ(t.host.errors.size(), c.platformError ? told : 0U) << what;
      EXPECT_EQ(t.host.faults.size(), c.platformError ? 0U : told) << what;
      // Three ticks reach frame 3 whatever was thrown.
      EXPECT_EQ(t.player->root().currentFrame(), 3) << what << ": the movie goes on";
    }
  }
  // Leaves the shared thrower empty once the loop is done.
  thrower() = nullptr;
}

// Out of memory is neither: it goes on to the shell, which ends the run.
TEST(ScriptErrors, RunningOutOfMemoryGoesOnToTheShell) {
  // std::bad_alloc is thrown directly, and std::length_error comes from reserving past max_size.
  // Both must pass through the player.
  const ThrowCase throws[] = {
      {"memory run out", [] { throw std::bad_alloc(); }, false},
      {"a size too large to hold",
       [] { std::vector<int>().reserve(std::vector<int>().max_size() + 1); }, false},
  };
  for (const Where where : {Where::Constructor, Where::FrameScript, Where::Listener}) {
    for (const ThrowCase& c : throws) {
      const std::string what =
          c.name + std::string(where == Where::Constructor   ? " in a constructor"
                               : where == Where::FrameScript ? " in a frame script"
                                                             : " in a listener");
      ClassRegistry r;
      r.add("t.Throwing", [where] { return std::make_shared<Throwing>(where); });
      std::unique_ptr<TestPlayer> t;
      try {
        // Outside the listener case the throw comes while the player is built or on the first
        // tick. For the listener, a no-op keeps the constructor and frame1 quiet until the
        // listener is added.
        thrower() = where == Where::Listener ? std::function<void()>([] {}) : c.thrower;
        t = std::make_unique<TestPlayer>(
            testing::movie({testing::bind({{0, "t.Throwing"}})}, {Frame{}, Frame{}, Frame{}}),
            std::move(r));
        t->ticks(1);
        auto& root = t->player->root();
        root.addEventListener(Event::ENTER_FRAME, dynamic_cast<Throwing*>(&root),
                              &Throwing::listen);
        // Only now does the listener's thrower fail.
        thrower() = c.thrower;
        t->ticks(2);
        // Reached only if the player swallowed the exception.
        ADD_FAILURE() << what << ": taken in by the player";
      } catch (const std::exception& e) {
        EXPECT_TRUE(isOutOfMemory(e)) << what << ": " << e.what();
      }
      // t stays null when the constructor threw; otherwise the host must have been told nothing.
      if (t) {
        EXPECT_TRUE(t->host.errors.empty()) << what;
        EXPECT_TRUE(t->host.faults.empty()) << what;
      }
    }
  }
  thrower() = nullptr;
}

TEST(ScriptErrors, NullRefUseThrowsThePlayersError) {
  Ref<MovieClip> none;
  EXPECT_THROW(none->play(), NullReferenceError);
  // Dereferencing throws as well, and an empty Ref tests false.
  EXPECT_THROW((void)*none, NullReferenceError);
  EXPECT_FALSE(none);
}

}  // namespace
}  // namespace player
