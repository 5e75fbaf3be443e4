#include "app/loop_step.h"

#include <gtest/gtest.h>

#include <sstream>

#include "app/shell_host.h"
#include "player/class_registry.h"

namespace app {
namespace {

class CountingShell : public ShellOutputs, public AudioSink {
 public:
  void present(const player::DrawList&) override { ++presented; }
  AudioSink& audio() override { return *this; }
  void openLink(const std::string&) override {}
  void play(const std::string&, sound::StereoSamples) override {}
  int presented = 0;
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

}  // namespace
}  // namespace app
