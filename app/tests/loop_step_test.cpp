#include "app/loop_step.h"

#include <gtest/gtest.h>

#include <sstream>

#include "app/movie_file.h"
#include "app/options.h"
#include "app/shell_host.h"
#include "app/tests/the_game.h"
#include "player/class_registry.h"

namespace app {
namespace {

class CountingShell : public ShellOutputs, public AudioSink {
 public:
  void present(const player::DrawList&) override { ++presented; }
  AudioSink& audio() override { return *this; }
  void openLink(const std::string&) override {}
  void play(const std::string&, sound::StereoSamples) override {}
  void showTextSelection(const std::string& text, bool pointerOverText) override {
    selected = text;
    overText = pointerOverText;
  }
  int presented = 0;
  std::string selected;
  bool overText = false;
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

// The window copies what the step tells it is selected and shows a text
// cursor where it says the pointer is over selectable text.
TEST(LoopStep, TellsTheShellOfTheSelectionAndOfTextUnderThePointer) {
  using Kind = PointerEvent::Kind;
  const MovieFile movie = loadMovieFile(defaultMoviePath());
  player::ClassRegistry classes;
  theGame().registerClasses(classes);
  CountingShell shell;
  std::ostringstream log;
  ShellHost host(shell, log);
  player::Player player(movie.movie, movie.length, classes, host);
  LoopStep step(shell, player);
  step({}, 401);  // the title screen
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
    step(s.events, 1);
    EXPECT_EQ(shell.selected, s.selected) << s.what;
    EXPECT_EQ(shell.overText, s.overText) << s.what;
  }
  EXPECT_EQ(player.root().currentFrame(), 300) << "selecting started no game";
}

}  // namespace
}  // namespace app
