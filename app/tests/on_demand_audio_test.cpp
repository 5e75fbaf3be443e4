#include "app/on_demand_audio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <sstream>
#include <vector>

#include "app/loop_step.h"
#include "app/movie_file.h"
#include "app/options.h"
#include "app/shell_host.h"
#include "app/shell_loop.h"
#include "app/tests/the_game.h"
#include "player/class_registry.h"
#include "player/movie_clip.h"
#include "render/renderer.h"

namespace app {
namespace {

// A device whose thread is the test: pullFrames() asks for what a real
// device's thread would.
class FakeDevice : public AudioDevice {
 public:
  explicit FakeDevice(bool present = true) : present_(present) {}

  std::string open(Pull pull) override {
    if (!present_) {
      return "no sound card";
    }
    EXPECT_FALSE(pull_) << "opened twice";
    pull_ = std::move(pull);
    ++opens;
    return {};
  }
  void close() override {
    EXPECT_TRUE(pull_) << "closed while not open";
    pull_ = nullptr;
    ++closes;
  }
  [[nodiscard]] bool isOpen() const { return static_cast<bool>(pull_); }

  // Pulls `frames` stereo frames in buffers of 1024, as SDL does; returns
  // them, or nothing when the device is closed.
  std::vector<std::int16_t> pullFrames(std::size_t frames) {
    std::vector<std::int16_t> out;
    while (isOpen() && out.size() < frames * 2) {
      std::vector<std::int16_t> buffer(std::size_t{1024} * 2);
      pull_(buffer);
      out.insert(out.end(), buffer.begin(), buffer.end());
    }
    return out;
  }

  int opens = 0;
  int closes = 0;

 private:
  bool present_;
  Pull pull_;
};

sound::StereoSamples constantSound(std::size_t frames, std::int16_t value) {
  return std::make_shared<const std::vector<std::int16_t>>(frames * 2, value);
}

bool anyNonZero(const std::vector<std::int16_t>& samples) {
  return std::any_of(samples.begin(), samples.end(), [](std::int16_t s) { return s != 0; });
}

TEST(OnDemandAudio, TheDeviceOpensWithASoundAndClosesOnceAllHaveEndedAndBeenHeard) {
  FakeDevice device;
  std::ostringstream log;
  OnDemandAudio audio(device, log);
  audio.closeWhenSilent();
  EXPECT_FALSE(device.isOpen()) << "open before any sound";

  audio.play("first", constantSound(3000, 100));
  ASSERT_TRUE(device.isOpen());
  const std::vector<std::int16_t> start = device.pullFrames(1024);
  EXPECT_EQ(start.front(), 100) << "the sound is fed from its first sample";
  audio.play("second", constantSound(3000, 20));  // on top of the first
  EXPECT_EQ(device.opens, 1) << "one device for sounds that overlap";
  EXPECT_EQ(device.pullFrames(1024).front(), 120);
  audio.closeWhenSilent();
  EXPECT_TRUE(device.isOpen()) << "closed while sounds play";

  device.pullFrames(6000);  // both end
  audio.closeWhenSilent();
  EXPECT_TRUE(device.isOpen()) << "closed before the sounds' ends were heard";
  const std::vector<std::int16_t> drain = device.pullFrames(OnDemandAudio::kDrainFrames);
  EXPECT_FALSE(anyNonZero(drain));
  audio.closeWhenSilent();
  EXPECT_FALSE(device.isOpen()) << "still open in silence";

  audio.play("again", constantSound(10, 7));
  EXPECT_EQ(device.opens, 2) << "a later sound opens the device again";
  EXPECT_EQ(device.pullFrames(1).front(), 7);
}

TEST(OnDemandAudio, ASoundThatCouldNotBeDecodedOpensNothing) {
  FakeDevice device;
  std::ostringstream log;
  OnDemandAudio audio(device, log);
  audio.play("broken", nullptr);
  audio.play("empty", constantSound(0, 0));
  EXPECT_EQ(device.opens, 0);
  EXPECT_EQ(log.str(), "");
}

TEST(OnDemandAudio, WithoutADeviceEverySoundIsSilentAndSaidOnce) {
  FakeDevice device(false);
  std::ostringstream log;
  {
    OnDemandAudio audio(device, log);
    audio.play("first", constantSound(100, 1));
    audio.closeWhenSilent();
    audio.play("second", constantSound(100, 1));
  }
  EXPECT_EQ(log.str(), "AUDIO: no device, playing silently (no sound card)\n");
  EXPECT_EQ(device.closes, 0);
}

TEST(OnDemandAudio, AnOpenDeviceIsClosedWithTheSink) {
  FakeDevice device;
  std::ostringstream log;
  {
    OnDemandAudio audio(device, log);
    audio.play("cut short", constantSound(100'000, 1));
  }
  EXPECT_EQ(device.closes, 1);
}

// The game's shell with an audio device whose thread runs once a tick.
class ListeningShell : public ShellOutputs {
 public:
  void present(const player::DrawList&) override {}
  render::Renderer& renderer() override { return drawing_; }
  AudioSink& audio() override { return audio_; }
  void openLink(const std::string&) override {}

  // The device's thread for one tick, then the window's check before it
  // waits; returns whether anything but silence came out.
  bool listen(std::size_t frames) {
    const bool heard = anyNonZero(device.pullFrames(frames));
    audio_.closeWhenSilent();
    return heard;
  }

  FakeDevice device;

 private:
  std::ostringstream log_;
  OnDemandAudio audio_{device, log_};
  render::Renderer drawing_;
};

// The intro's two jingles open the device and are heard at their frames;
// on the title screen, where no sound plays again, the device is closed.
TEST(OnDemandAudio, TheGamesJinglesAreHeardAndTheTitleIsSilent) {
  const MovieFile movie = loadMovieFile(defaultMoviePath());
  player::ClassRegistry classes;
  theGame().registerClasses(classes);
  ListeningShell shell;
  std::ostringstream log;
  ShellHost host(shell, log);
  player::Player player(movie.movie, movie.length, classes, host);
  LoopStep step(shell, player);
  const auto framesPerTick =
      static_cast<std::size_t>(sound::kOutputRate / tickRate(movie.movie)) + 1;

  std::vector<bool> openAt(301);  // by frame, right after the step that shows it
  std::vector<int> heardFrom;     // frames whose tick brought sound after silence
  bool wasHeard = false;
  for (int tick = 0; tick < 301; ++tick) {  // the first tick shows frame 1
    step({}, 1);
    const int frame = player.root().currentFrame();
    openAt.at(static_cast<std::size_t>(frame)) = shell.device.isOpen();
    const bool heard = shell.listen(framesPerTick);
    if (heard && !wasHeard) {
      heardFrom.push_back(frame);
    }
    wasHeard = heard;
  }
  ASSERT_EQ(player.root().currentFrame(), 300) << "not on the title screen";
  EXPECT_FALSE(openAt[5]) << "open before the first sound";
  EXPECT_TRUE(openAt[6]);
  EXPECT_TRUE(openAt[77]);
  EXPECT_EQ(heardFrom, (std::vector<int>{6, 77}));
  EXPECT_FALSE(shell.device.isOpen()) << "the device stays open on the title";
  EXPECT_EQ(shell.device.closes, shell.device.opens);
  EXPECT_EQ(log.str(), "");
}

}  // namespace
}  // namespace app
