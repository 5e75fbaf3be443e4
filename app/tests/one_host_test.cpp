// The window and the headless driver play through the same host and loop
// step: what the host reports reads the same in both.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "app/driver_session.h"
#include "app/shell_host.h"
#include "app/shell_loop.h"
#include "player/class_registry.h"
#include "render/stage_canvas.h"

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

// A two-frame movie that shows, on each frame, a square filled with a
// picture whose data is no JPEG.
swf::Movie brokenPictureMovie() {
  swf::Movie movie;
  movie.header.frameSize = {0, 320 * 20, 0, 480 * 20};
  movie.header.frameRate.raw = 24 * 256;
  movie.header.frameCount = 2;
  swf::DefineBitsJpeg picture;
  picture.id = 2;
  picture.jpegData = {0xFF, 0xD8, 'n', 'o', 't', ' ', 'j', 'p', 'e', 'g'};
  swf::DefineShape square;
  square.version = 3;
  square.id = 1;
  square.bounds = {0, 2000, 0, 2000};
  swf::FillStyle fill;
  fill.type = swf::FillType::ClippedBitmap;
  fill.bitmapId = 2;
  square.shape.fills.push_back(fill);
  swf::StyleChange start;
  start.moveTo = std::pair{0, 0};
  start.fillStyle1 = 1;
  square.shape.records.emplace_back(start);
  for (const auto& [dx, dy] : {std::pair{2000, 0}, {0, 2000}, {-2000, 0}, {0, -2000}}) {
    square.shape.records.emplace_back(swf::StraightEdge{dx, dy});
  }
  swf::PlaceObject place;
  place.depth = 1;
  place.characterId = 1;
  for (const swf::TagBody& body :
       std::vector<swf::TagBody>{picture, square, place, swf::ShowFrame{}, swf::ShowFrame{}}) {
    movie.tags.push_back(swf::Tag{body});
  }
  return movie;
}

// A window without a window: its clock jumps to each deadline, and the
// user quits after a few waits. Its frames are drawn as the window draws
// them, through a kept stage and its renderer.
class FakeWindow : public Shell, public AudioSink {
 public:
  [[nodiscard]] Clock::time_point now() const override { return now_; }
  bool waitForInput(Clock::time_point deadline, std::vector<PointerEvent>&) override {
    now_ = std::max(now_, deadline);
    return ++waits_ < 12;
  }
  void present(const player::DrawList& frame) override {
    canvas.draw(frame, 1);
    ++presented;
  }
  AudioSink& audio() override { return *this; }
  render::Renderer& renderer() override { return drawing; }
  void openLink(const std::string&) override {}
  void play(const std::string& name, sound::StereoSamples samples) override {
    played.emplace_back(name, samples != nullptr);
  }
  render::Renderer drawing;
  render::StageCanvas canvas{320, 480, drawing};
  int presented = 0;
  std::vector<std::pair<std::string, bool>> played;  // name, decoded

 private:
  Clock::time_point now_{};
  int waits_ = 0;
};

std::vector<std::string> linesOf(const std::string& log, const std::string& prefix) {
  std::vector<std::string> lines;
  std::istringstream in(log);
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with(prefix)) {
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

  const std::vector<std::string> reported = linesOf(windowLog.str(), "AUDIO:");
  ASSERT_EQ(reported.size(), 1u) << windowLog.str();
  EXPECT_TRUE(reported[0].starts_with("AUDIO: cannot play broken_jingle: sound 1: "))
      << reported[0];
  EXPECT_EQ(linesOf(headlessLog.str(), "AUDIO:"), reported);
}

TEST(OneHost, APictureLeftOutIsReportedOnceThroughTheHostInBothShells) {
  const player::ClassRegistry classes;

  std::ostringstream windowLog;
  FakeWindow window;
  {
    ShellHost host(window, windowLog);
    player::Player windowPlayer(brokenPictureMovie(), 100, classes, host);
    playUntilQuit(window, windowPlayer, 24, nullptr);
  }
  ASSERT_GE(window.presented, 1);

  std::ostringstream headlessLog, out;
  DriverSession session(brokenPictureMovie(), 100, classes, GameWatch{}, headlessLog);
  const std::string shot = ::testing::TempDir() + "one_host_picture.png";
  std::istringstream script("shot " + shot + "\ntick 3\nshot " + shot + "\n");
  ASSERT_EQ(session.run(script, out), kExitOk) << headlessLog.str();
  std::remove(shot.c_str());

  const std::vector<std::string> reported = linesOf(windowLog.str(), "MOVIE:");
  ASSERT_EQ(reported.size(), 1u) << windowLog.str();
  EXPECT_TRUE(reported[0].starts_with("MOVIE: picture 2 is left out: bad JPEG data"))
      << reported[0];
  EXPECT_EQ(linesOf(headlessLog.str(), "MOVIE:"), reported);
}

}  // namespace
}  // namespace app
