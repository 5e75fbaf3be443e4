// The timeline rules the game relies on: when frame scripts run, what a goto
// does at once, looping, nextFrame at the end, one-frame clips, clips that
// play while their parent stops, and the display after a jump.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <optional>
#include <string>

#include "player/flash.h"
#include "test_movie.h"
#include "trace.h"

namespace player {
namespace {

using testing::Frame;
using testing::TestPlayer;
using testing::trace;
using testing::TracingClip;

std::string joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) {
    out += (out.empty() ? "" : " ") + l;
  }
  return out;
}

// What a class does on entering a frame, set by each test.
std::function<void(MovieClip&, int)>& rootAction() {
  static std::function<void(MovieClip&, int)> f;
  return f;
}
std::function<void(MovieClip&, int)>& clipAction() {
  static std::function<void(MovieClip&, int)> f;
  return f;
}

class Root : public TracingClip {
 public:
  Root() : TracingClip("root", 4) {}

 protected:
  void onFrame(int frame) override {
    if (rootAction()) {
      rootAction()(*this, frame);
    }
  }
};

class Clip : public TracingClip {
 public:
  Clip() : TracingClip("clip", 5) {}

 protected:
  void onFrame(int frame) override {
    if (clipAction()) {
      clipAction()(*this, frame);
    }
  }
};

class Single : public TracingClip {
 public:
  Single() : TracingClip("one", 1) {}
};

ClassRegistry classes() {
  ClassRegistry r;
  r.add<Root>("t.Root");
  r.add<Clip>("t.Clip");
  r.add<Single>("t.Single");
  return r;
}

// Root: 4 frames; the clip (5 frames, a marker shape added on its frame 3)
// arrives on root frame 2 under the name "clip"; a one-frame clip on frame 1.
swf::Movie rulesMovie() {
  std::vector<swf::TagBody> defs = {
      testing::rectangle(1, 0, 0, 10, 10),
      testing::sprite(10, {Frame{testing::place(1, 1)}, Frame{},
                           Frame{testing::place(2, 1, "mark")}, Frame{}, Frame{}}),
      testing::sprite(11, {Frame{testing::place(1, 1)}}),
      testing::bind({{0, "t.Root"}, {10, "t.Clip"}, {11, "t.Single"}}),
  };
  return testing::movie(defs, {Frame{testing::place(1, 11, "one")},
                               Frame{testing::place(2, 10, "clip")}, Frame{}, Frame{}});
}

class Timelines : public ::testing::Test {
 protected:
  void SetUp() override {
    trace().clear();
    rootAction() = nullptr;
    clipAction() = nullptr;
  }
  void TearDown() override {
    rootAction() = nullptr;
    clipAction() = nullptr;
  }
  static MovieClip& clipOf(TestPlayer& t) {
    auto clip = refCast<MovieClip>(t.player->root().getChildByName("clip"));
    if (!clip) {
      throw std::logic_error("no clip on the stage");
    }
    return *clip;
  }
};

TEST_F(Timelines, ScriptsRunOnEveryEntryPlayingOnAndLooping) {
  TestPlayer t(rulesMovie(), classes());
  t.ticks(6);
  // Root: 1 2 3 4 then 1 again (loop) and 2; the clip, new on root frame 2,
  // runs its frame 1 before root:2; a new clip again at the second root:2.
  // The one-frame clip stays through the loop and never runs again.
  EXPECT_EQ(joined(trace()),
            "one:1 root:1 clip:1 root:2 clip:2 root:3 clip:3 root:4 "
            "root:1 clip:1 root:2")
      << joined(trace());
}

TEST_F(Timelines, NewClipsRunFrameOneBeforeTheScriptOfTheFrameThatPlacedThem) {
  // The lid pattern: the clip stops itself on frame 1; the root's frame 2
  // plays it from its frame 2. It must be left playing.
  clipAction() = [](MovieClip& c, int frame) {
    if (frame == 1) {
      c.stop();
    }
  };
  rootAction() = [](MovieClip& r, int frame) {
    if (frame == 2) {
      r.stop();
      r.get("clip").as<MovieClip>()->gotoAndPlay(2);
    }
  };
  TestPlayer t(rulesMovie(), classes());
  t.ticks(2);
  auto& clip = clipOf(t);
  EXPECT_EQ(clip.currentFrame(), 2);
  EXPECT_TRUE(clip.isPlaying());
  t.ticks(1);
  EXPECT_EQ(clip.currentFrame(), 3);
  EXPECT_EQ(joined(trace()), "one:1 root:1 clip:1 root:2 clip:2 clip:3") << joined(trace());
}

TEST_F(Timelines, GotoFromOwnScriptTakesEffectAtOnceAndTheScriptGoesOn) {
  // The cutter pattern: the last frame sends the clip back to frame 2.
  clipAction() = [](MovieClip& c, int frame) {
    if (frame == 5) {
      c.gotoAndPlay(2);
      trace().push_back("after goto at " + std::to_string(c.currentFrame()));
    }
  };
  TestPlayer t(rulesMovie(), classes());
  rootAction() = [](MovieClip& r, int frame) {
    if (frame == 2) {
      r.stop();
    }
  };
  t.ticks(6);  // clip frames 1..5 on ticks 2..6
  auto& clip = clipOf(t);
  EXPECT_EQ(clip.currentFrame(), 2);
  EXPECT_TRUE(clip.isPlaying());
  EXPECT_EQ(joined(trace()),
            "one:1 root:1 clip:1 root:2 clip:2 clip:3 clip:4 clip:5 clip:2 after goto at 2")
      << joined(trace());
  t.ticks(1);
  EXPECT_EQ(clip.currentFrame(), 3);
}

struct StepCase {
  const char* name;
  std::function<void(MovieClip&)> act;
  int frameBefore;
  int frameAfter;
  bool playingAfter;
};

class PlayheadSteps : public Timelines, public ::testing::WithParamInterface<StepCase> {};

TEST_P(PlayheadSteps, MovesAndStopsAsTheLanguageSays) {
  const StepCase& c = GetParam();
  rootAction() = [](MovieClip& r, int frame) {
    if (frame == 2) {
      r.stop();
    }
  };
  TestPlayer t(rulesMovie(), classes());
  t.ticks(1 + c.frameBefore);  // the clip arrives on tick 2 at its frame 1
  auto& clip = clipOf(t);
  ASSERT_EQ(clip.currentFrame(), c.frameBefore);
  c.act(clip);
  EXPECT_EQ(clip.currentFrame(), c.frameAfter) << c.name;
  EXPECT_EQ(clip.isPlaying(), c.playingAfter) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PlayheadSteps,
    ::testing::Values(
        StepCase{"nextFrame", [](MovieClip& c) { c.nextFrame(); }, 2, 3, false},
        StepCase{"nextFrameOnLast", [](MovieClip& c) { c.nextFrame(); }, 5, 5, false},
        StepCase{"prevFrameOnFirst", [](MovieClip& c) { c.prevFrame(); }, 1, 1, false},
        StepCase{"gotoAndStopBack", [](MovieClip& c) { c.gotoAndStop(1); }, 4, 1, false},
        StepCase{"gotoAndPlayAhead", [](MovieClip& c) { c.gotoAndPlay(4); }, 1, 4, true},
        StepCase{"gotoPastTheEnd", [](MovieClip& c) { c.gotoAndStop(99); }, 2, 5, false},
        StepCase{"gotoBeforeTheStart", [](MovieClip& c) { c.gotoAndStop(0); }, 3, 1, false},
        StepCase{"stop", [](MovieClip& c) { c.stop(); }, 3, 3, false}),
    [](const ::testing::TestParamInfo<StepCase>& p) { return std::string(p.param.name); });

TEST_F(Timelines, GotoRunsTheTargetScriptButNotTheFrameAlreadyShown) {
  rootAction() = [](MovieClip& r, int frame) {
    if (frame == 2) {
      r.stop();
    }
  };
  TestPlayer t(rulesMovie(), classes());
  t.ticks(3);
  trace().clear();
  auto& clip = clipOf(t);
  clip.gotoAndStop(2);  // already there
  EXPECT_TRUE(trace().empty()) << joined(trace());
  clip.gotoAndStop(4);
  EXPECT_EQ(joined(trace()), "clip:4");
}

TEST_F(Timelines, OneFrameClipRunsItsScriptOnce) {
  rootAction() = [](MovieClip& r, int frame) {
    if (frame == 1) {
      r.stop();
    }
  };
  TestPlayer t(rulesMovie(), classes());
  t.ticks(30);
  EXPECT_EQ(joined(trace()), "one:1 root:1");
}

TEST_F(Timelines, ClipsPlayWhileTheirParentIsStopped) {
  rootAction() = [](MovieClip& r, int frame) {
    if (frame == 2) {
      r.stop();
    }
  };
  TestPlayer t(rulesMovie(), classes());
  t.ticks(2 + 4 + 3);  // placed on tick 2, frame 5 on tick 6, then 1, 2, 3
  EXPECT_EQ(t.player->root().currentFrame(), 2);
  EXPECT_EQ(clipOf(t).currentFrame(), 3);
}

TEST_F(Timelines, JumpingBackRemovesWhatTheFrameDoesNotHoldAndKeepsTheRest) {
  rootAction() = [](MovieClip& r, int frame) {
    if (frame == 2) {
      r.stop();
    }
  };
  TestPlayer t(rulesMovie(), classes());
  t.ticks(4);  // the clip on its frame 3, with the mark
  auto& clip = clipOf(t);
  ASSERT_EQ(clip.numChildren(), 2);
  auto base = clip.getChildAt(0);
  auto mark = clip.getChildByName("mark");
  ASSERT_TRUE(mark);
  clip.gotoAndStop(1);
  EXPECT_EQ(clip.numChildren(), 1);
  EXPECT_EQ(clip.getChildAt(0).get(), base.get()) << "the frame-1 shape stays the same object";
  EXPECT_FALSE(mark->parent()) << "the mark left the display";
  // Playing on from frame 1 through frame 3 brings a new mark.
  clip.gotoAndStop(3);
  ASSERT_TRUE(clip.getChildByName("mark"));
  EXPECT_NE(clip.getChildByName("mark").get(), mark.get());
}

TEST_F(Timelines, LoopingBackToFrameOneKeepsObjectsPlacedThere) {
  TestPlayer t(rulesMovie(), classes());
  t.ticks(1);
  auto one = t.player->root().getChildByName("one");
  t.ticks(4);  // root 2, 3, 4, then 1 again
  EXPECT_EQ(t.player->root().currentFrame(), 1);
  EXPECT_EQ(t.player->root().getChildByName("one").get(), one.get());
  EXPECT_FALSE(t.player->root().getChildByName("clip")) << "placed on frame 2, gone on frame 1";
}

}  // namespace
}  // namespace player

namespace player {
namespace {

// The title-to-game pattern: the root waits on frame 1 with a button; a
// click moves it on with nextFrame(); frame 2 drops the button and places a
// clip that stops itself on frame 1 and that frame 2's script plays on.
class Title : public MovieClip {
 public:
  Ref<SimpleButton> jugar;
  Ref<MovieClip> tapa;
  std::vector<std::string> steps;
  Title() {
    declare("jugar", jugar);
    declare("tapa", tapa);
    addFrameScript(0, &Title::frame1, 1, &Title::frame2);
  }
  void empezar(MouseEvent& /*event*/) {
    nextFrame();
    steps.push_back("after nextFrame: frame " + std::to_string(currentFrame()));
  }

 private:
  void frame1() {
    stop();
    jugar->addEventListener(MouseEvent::CLICK, this, &Title::empezar);
  }
  void frame2() {
    steps.push_back(std::string("frame2, lid on ") + std::to_string(tapa->currentFrame()) +
                    (tapa->isPlaying() ? " playing" : " stopped"));
    stop();
    tapa->gotoAndPlay(2);
  }
};

class Lid : public MovieClip {
 public:
  Lid() { addFrameScript(0, &Lid::frame1); }

 private:
  void frame1() { stop(); }
};

TEST(JumpsOutsideATick, ClickPlacesTheNextFrameAndRunsItsScriptsAtOnce) {
  std::vector<swf::TagBody> defs = {
      testing::rectangle(1, 0, 0, 40, 40),
      testing::button(20, 1, 1, 1, 1),
      testing::sprite(30, {Frame{testing::place(1, 1)}, Frame{}, Frame{}}),
      testing::bind({{0, "t.Title"}, {30, "t.Lid"}}),
  };
  ClassRegistry r;
  r.add<Title>("t.Title");
  r.add<Lid>("t.Lid");
  TestPlayer t(testing::movie(defs, {Frame{testing::place(1, 20, "jugar")},
                                     Frame{testing::removeAt(1), testing::place(2, 30, "tapa")}}),
               r);
  t.ticks(3);
  auto& root = dynamic_cast<Title&>(t.player->root());
  auto button = root.jugar;
  t.player->pointerDown(10, 10);
  t.player->pointerUp(10, 10);
  const std::vector<std::string> expected = {"frame2, lid on 1 stopped",
                                             "after nextFrame: frame 2"};
  EXPECT_EQ(root.steps, expected);
  EXPECT_FALSE(button->parent()) << "frame 2 does not hold the button";
  EXPECT_EQ(root.currentFrame(), 2);
  EXPECT_FALSE(root.isPlaying());
  EXPECT_EQ(root.tapa->currentFrame(), 2);
  t.ticks(1);
  EXPECT_EQ(root.tapa->currentFrame(), 3);
  // The button is gone: a tap where it was reaches nothing.
  t.player->pointerDown(10, 10);
  t.player->pointerUp(10, 10);
  EXPECT_EQ(root.steps.size(), 2U);
}

}  // namespace
}  // namespace player

namespace player {
namespace {

TEST(TimelineMoves, StopForAnObjectThatCodeHasMoved) {
  std::vector<swf::TagBody> defs = {testing::rectangle(1, 0, 0, 10, 10)};
  TestPlayer t(
      testing::movie(defs, {Frame{testing::place(1, 1, "a", 0, 0), testing::place(2, 1, "b", 0, 0)},
                            Frame{testing::moveTo(1, 10, 0), testing::moveTo(2, 10, 0)},
                            Frame{testing::moveTo(1, 20, 0), testing::moveTo(2, 20, 0)}}));
  t.ticks(2);
  auto& root = t.player->root();
  ASSERT_EQ(root.getChildByName("a")->x(), 10);
  root.getChildByName("b")->setY(5);
  t.ticks(1);
  EXPECT_EQ(root.getChildByName("a")->x(), 20);
  EXPECT_EQ(root.getChildByName("b")->x(), 10) << "code owns b's position from now on";
  EXPECT_EQ(root.getChildByName("b")->y(), 5);
}

}  // namespace
}  // namespace player

namespace player {
namespace {

// What the stage shows: the draw list, then the root's children with their
// position and alpha ("instance" for the unnamed, whose numbers depend on how
// many came before).
std::string shown(Player& player) {
  std::string out = testing::describe(player.drawList());
  auto& root = player.root();
  for (int i = 0; i < root.numChildren(); ++i) {
    const auto child = root.getChildAt(i);
    const std::string& name = child->name();
    out += " " + (name.starts_with("instance") ? std::string("instance") : name) + "@" +
           std::to_string(child->x()) + "," + std::to_string(child->y()) + "a" +
           std::to_string(child->alpha());
  }
  return out;
}

struct PlacementCase {
  const char* name;
  swf::PlaceObject tag;  // at depth 1 on frame 2
  const char* expected;  // the stage on frame 2
};

swf::PlaceObject placementOf(bool move, std::optional<std::uint16_t> id,
                             std::optional<swf::Matrix> matrix) {
  swf::PlaceObject p;
  p.move = move;
  p.depth = 1;
  p.characterId = id;
  p.matrix = matrix;
  return p;
}

class Placements : public ::testing::TestWithParam<PlacementCase> {};

// Frame 1 puts "a" (shape 1, half alpha) at depth 1 as a mask over depth 2;
// frame 2 applies the case's tag; frame 3 empties depth 1. The stage on
// frame 2 is the same whether the root plays into it or jumps back to it.
TEST_P(Placements, PlayingIntoAFrameAndJumpingToItShowTheSame) {
  const PlacementCase& c = GetParam();
  const swf::PlaceObject first =
      testing::asMask(testing::withAlpha(testing::place(1, 1, "a", 5, 5), 128), 2);
  const std::vector<swf::TagBody> defs = {testing::rectangle(1, 0, 0, 10, 10),
                                          testing::rectangle(2, 0, 0, 20, 20),
                                          testing::rectangle(3, 0, 0, 30, 30)};
  TestPlayer t(testing::movie(
      defs, {Frame{first, testing::place(2, 2)}, Frame{c.tag}, Frame{testing::removeAt(1)}}));
  t.ticks(2);
  const std::string played = shown(*t.player);
  EXPECT_EQ(played, c.expected) << c.name;
  t.ticks(1);
  t.player->root().gotoAndStop(2);
  EXPECT_EQ(shown(*t.player), played) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Placements,
    ::testing::Values(PlacementCase{"a move of the same object changes what the tag gives",
                                    placementOf(true, std::nullopt, testing::translate(20, 20)),
                                    "mask( shape1 | shape2 ) a@20.000000,20.000000a0.500000 "
                                    "instance@0.000000,0.000000a1.000000"},
                      PlacementCase{"a move onto another character keeps what the tag leaves out",
                                    placementOf(true, 3, std::nullopt),
                                    "mask( shape3 | shape2 ) instance@5.000000,5.000000a0.500000 "
                                    "instance@0.000000,0.000000a1.000000"},
                      PlacementCase{"a move onto another character takes what the tag gives",
                                    placementOf(true, 3, testing::translate(20, 20)),
                                    "mask( shape3 | shape2 ) instance@20.000000,20.000000a0.500000 "
                                    "instance@0.000000,0.000000a1.000000"},
                      PlacementCase{"a placement that is no move starts afresh",
                                    placementOf(false, 3, testing::translate(20, 20)),
                                    "shape3 shape2 instance@20.000000,20.000000a1.000000 "
                                    "instance@0.000000,0.000000a1.000000"}),
    [](const ::testing::TestParamInfo<PlacementCase>& p) {
      std::string name;
      for (const char ch : std::string(p.param.name)) {
        name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
      }
      return name;
    });

}  // namespace
}  // namespace player
