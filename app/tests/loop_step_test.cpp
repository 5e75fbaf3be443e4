#include "app/loop_step.h"

#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/movie_file.h"
#include "app/options.h"
#include "app/out_of_memory.h"
#include "app/shell_host.h"
#include "app/tests/the_game.h"
#include "player/class_registry.h"

namespace app {
namespace {

class CountingShell : public ShellOutputs, public AudioSink {
 public:
  void present(const player::DrawList&) override { ++presented; }
  AudioSink& audio() override { return *this; }
  render::Renderer& renderer() override { return drawing; }
  void openLink(const std::string&) override {}
  void play(const std::string&, sound::StereoSamples) override {}
  void showTextCursor(bool pointerOverText) override { overText = pointerOverText; }
  void copyText(const std::string& text) override { copied.push_back(text); }
  render::Renderer drawing;
  int presented = 0;
  bool overText = false;
  std::vector<std::string> copied;
};

// An empty stage of three frames: every frame looks the same.
swf::Movie stillMovie() {
  swf::Movie movie;
  movie.header.frameSize = {0, 320 * 20, 0, 480 * 20};
  movie.header.frameRate.raw = 24 * 256;
  movie.header.frameCount = 3;
  for (int frame = 0; frame < 3; ++frame) {
    movie.tags.push_back(swf::Tag{swf::ShowFrame{}});
  }
  return movie;
}

TEST(LoopStep, AFrameIsPresentedAfterTicksOnlyWhenItChanged) {
  const struct {
    const char* what;
    std::vector<std::uint64_t> ticks;  // one step each
    int presented;
  } cases[] = {
      {"no ticks", {0, 0}, 0},
      {"the first frame", {1}, 1},
      {"late ticks drawn once", {5}, 1},
      {"the same picture again", {1, 1, 3}, 1},
      {"pointer only, then a tick", {0, 1, 0}, 1},
  };
  const player::ClassRegistry classes;
  for (const auto& c : cases) {
    CountingShell shell;
    std::ostringstream log;
    ShellHost host(shell, log);
    player::Player player(stillMovie(), 100, classes, host);
    LoopStep step(shell, player);
    std::uint64_t total = 0;
    for (const std::uint64_t ticks : c.ticks) {
      const std::vector<PointerEvent> events{{PointerEvent::Kind::Move, 10, 10}};
      step(events, ticks);
      total += ticks;
    }
    EXPECT_EQ(shell.presented, c.presented) << c.what;
    EXPECT_EQ(player.tickCount(), total) << c.what;
  }
}

// The game at its title screen, where the title can be selected.
struct TitleScreen {
  MovieFile movie = loadMovieFile(defaultMoviePath());
  player::ClassRegistry classes;
  CountingShell shell;
  std::ostringstream log;
  ShellHost host{shell, log};
  std::unique_ptr<player::Player> player;
  std::unique_ptr<LoopStep> step;

  TitleScreen() {
    theGame().registerClasses(classes);
    player = std::make_unique<player::Player>(movie.movie, movie.length, classes, host);
    step = std::make_unique<LoopStep>(shell, *player);
    (*step)({}, 401);
  }
};

// The window shows a text cursor where the step says the pointer is over
// selectable text.
TEST(LoopStep, TellsTheShellOfTextUnderThePointer) {
  using Kind = PointerEvent::Kind;
  TitleScreen game;
  const struct {
    const char* what;
    std::vector<PointerEvent> events;
    const char* selected;
    bool overText;
  } steps[] = {
      {"over the title screen's plate", {{Kind::Move, 20, 20}}, "", false},
      {"over the title", {{Kind::Move, 82, 177}}, "", true},
      {"a drag across it",
       {{Kind::Down, 82, 177}, {Kind::Move, 160, 177}, {Kind::Up, 240, 177}},
       "vortamelía",
       true},
      {"over the credits", {{Kind::Move, 160, 434}}, "vortamelía", false},
      {"over JUGAR", {{Kind::Move, 160, 366}}, "vortamelía", false},
      {"a press elsewhere", {{Kind::Down, 20, 20}, {Kind::Up, 20, 20}}, "", false},
  };
  for (const auto& s : steps) {
    (*game.step)(s.events, 1);
    EXPECT_EQ(game.player->selectedText(), s.selected) << s.what;
    EXPECT_EQ(game.shell.overText, s.overText) << s.what;
  }
  EXPECT_EQ(game.player->root().currentFrame(), 300) << "selecting started no game";
}

// A slow frame brings the copy key in one batch with a drag: it copies
// what the events before it selected, as the highlight shows it.
TEST(LoopStep, TheCopyKeyTakesEffectInItsPlaceAmongTheEvents) {
  using Kind = PointerEvent::Kind;
  const PointerEvent copy{Kind::Copy};
  const std::vector<PointerEvent> wholeTitle{
      {Kind::Down, 82, 177}, {Kind::Move, 160, 177}, {Kind::Up, 240, 177}};
  const std::vector<PointerEvent> itsEnd{
      {Kind::Down, 160, 177}, {Kind::Move, 200, 177}, {Kind::Up, 240, 177}};
  const auto batch = [](const std::vector<std::vector<PointerEvent>>& parts) {
    std::vector<PointerEvent> all;
    for (const auto& part : parts) {
      all.insert(all.end(), part.begin(), part.end());
    }
    return all;
  };
  const struct {
    const char* what;
    std::vector<PointerEvent> events;  // after the whole title was selected
    std::vector<std::string> copied;
  } cases[] = {
      {"after a drag", batch({itsEnd, {copy}}), {"melía"}},
      {"before a drag", batch({{copy}, itsEnd}), {"vortamelía"}},
      {"before and after", batch({{copy}, itsEnd, {copy}}), {"vortamelía", "melía"}},
      {"after a press that clears", batch({{{Kind::Down, 20, 20}, {Kind::Up, 20, 20}, copy}}), {}},
      {"during a drag",
       batch({{{Kind::Down, 160, 177}, {Kind::Move, 200, 177}, copy, {Kind::Up, 240, 177}}}),
       {"melí"}},
  };
  for (const auto& c : cases) {
    TitleScreen game;
    (*game.step)(wholeTitle, 1);
    ASSERT_EQ(game.player->selectedText(), "vortamelía") << c.what;
    (*game.step)(c.events, 1);
    EXPECT_EQ(game.shell.copied, c.copied) << c.what;
  }
}

// A root that runs out of memory on its second frame.
class Greedy : public player::MovieClip {
 public:
  Greedy() { addFrameScript(1, &Greedy::frame2); }

 private:
  void frame2() { throw std::bad_alloc(); }
};

// A shell that runs out of memory while it draws.
class GreedyShell : public CountingShell {
 public:
  void present(const player::DrawList&) override {
    std::vector<int>().reserve(std::vector<int>().max_size() + 1);  // std::length_error
  }
};

TEST(LoopStep, RunningOutOfMemoryIsToldByTheStageItMet) {
  const struct {
    const char* what;
    bool greedyRoot, greedyShell;
    std::uint64_t ticks;
    Work stage;
  } cases[] = {
      {"a frame script", true, false, 2, Work::Playing},
      {"the shell's drawing", false, true, 1, Work::Drawing},
  };
  for (const auto& c : cases) {
    swf::Movie movie = stillMovie();
    player::ClassRegistry classes;
    if (c.greedyRoot) {
      movie.tags.insert(movie.tags.begin(), swf::Tag{swf::SymbolClass{{{0, "t.Greedy"}}}});
      classes.add<Greedy>("t.Greedy");
    }
    CountingShell counting;
    GreedyShell greedy;
    ShellOutputs& shell = c.greedyShell ? greedy : counting;
    std::ostringstream log;
    ShellHost host(shell, log);
    player::Player player(std::move(movie), 100, classes, host);
    LoopStep step(shell, player);
    try {
      step({}, c.ticks);
      ADD_FAILURE() << c.what << ": nothing thrown";
    } catch (const OutOfMemory& error) {
      EXPECT_EQ(error.work(), c.stage) << c.what << ": " << error.what();
    }
    EXPECT_EQ(log.str(), "") << c.what << ": told once, by the shell, not as a fault";
  }
}

}  // namespace
}  // namespace app
