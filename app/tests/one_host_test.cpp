// The window and the headless driver play through the same host and loop
// step: what the host reports reads the same in both.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "app/driver_session.h"
#include "app/shell_host.h"
#include "app/shell_loop.h"
#include "player/class_registry.h"

namespace app {
namespace {

// A two-frame movie that starts a sound whose data is no MP3 on each frame,
// so the sound starts again and again while it loops.
swf::Movie brokenSoundMovie() {
  swf::Movie movie;
  movie.header.frameSize = {0, 320 * 20, 0, 480 * 20};
  movie.header.frameRate.raw = 24 * 256;
  movie.header.frameCount = 2;
  swf::DefineSound broken;
  broken.id = 1;
  broken.data = {0, 0, 'n', 'o', 't', ' ', 'm', 'p', '3'};
  swf::ExportAssets names;
  names.entries.push_back({1, "broken_jingle"});
  for (const swf::TagBody& body :
       std::vector<swf::TagBody>{broken, names, swf::StartSound{1, {}}, swf::ShowFrame{},
                                 swf::StartSound{1, {}}, swf::ShowFrame{}}) {
    movie.tags.push_back(swf::Tag{body});
  }
  return movie;
}

// A window without a window: its clock jumps to each deadline, and the
// user quits after a few waits.
class FakeWindow : public Shell, public AudioSink {
 public:
  [[nodiscard]] Clock::time_point now() const override { return now_; }
  bool waitForInput(Clock::time_point deadline, std::vector<PointerEvent>&) override {
    now_ = std::max(now_, deadline);
    return ++waits_ < 12;
  }
  void present(const player::DrawList&) override {}
  AudioSink& audio() override { return *this; }
  void openLink(const std::string&) override {}
  void play(const std::string& name, sound::StereoSamples samples) override {
    played.emplace_back(name, samples != nullptr);
  }
  std::vector<std::pair<std::string, bool>> played;  // name, decoded

 private:
  Clock::time_point now_{};
  int waits_ = 0;
};

std::vector<std::string> audioLines(const std::string& log) {
  std::vector<std::string> lines;
  std::istringstream in(log);
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("AUDIO:")) {
      lines.push_back(line);
    }
  }
  return lines;
}

TEST(OneHost, ABrokenSoundIsReportedOnceAndAlikeInBothShells) {
  const player::ClassRegistry classes;

  std::ostringstream windowLog;
  FakeWindow window;
  ShellHost host(window, windowLog);
  player::Player windowPlayer(brokenSoundMovie(), 100, classes, host);
  playUntilQuit(window, windowPlayer, 24, nullptr);
  ASSERT_GE(window.played.size(), 5u) << "the sound starts on every frame";
  EXPECT_EQ(window.played.front(), std::make_pair(std::string("broken_jingle"), false));

  std::ostringstream headlessLog, out;
  DriverSession session(brokenSoundMovie(), 100, classes, GameWatch{}, headlessLog);
  std::istringstream script("tick 11\nstate\n");
  ASSERT_EQ(session.run(script, out), kExitOk) << headlessLog.str();
  EXPECT_EQ(session.sounds().size(), 12u);

  const std::vector<std::string> reported = audioLines(windowLog.str());
  ASSERT_EQ(reported.size(), 1u) << windowLog.str();
  EXPECT_TRUE(reported[0].starts_with("AUDIO: cannot play broken_jingle: sound 1: "))
      << reported[0];
  EXPECT_EQ(audioLines(headlessLog.str()), reported);
}

}  // namespace
}  // namespace app
