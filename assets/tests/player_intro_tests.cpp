// The intro as the running player shows it: the built movie with the
// game's classes, ticked frame by frame from the start.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "assets/tests/movie_replay.h"
#include "player/class_registry.h"
#include "player/movie_clip.h"
#include "player/player.h"
#include "vortamel_fla/register_classes.h"

namespace movie_test {
namespace {

struct Started {
  std::uint64_t tick;
  std::uint16_t id;
  std::string name;
};

class RecordingHost : public player::Host {
 public:
  // The host reads the suite's tick counter through this pointer whenever a sound starts, so each
  // record carries the tick in progress. The counter is static and outlives the host.
  explicit RecordingHost(const std::uint64_t* tick) : tick_(tick) {}
  void soundStarted(const swf::DefineSound& sound, const std::string& name) override {
    sounds.push_back({*tick_, sound.id, name});
  }
  void openLink(const std::string&, const std::string&) override {}
  void scriptError(const std::string& message) override { errors.push_back(message); }
  std::vector<Started> sounds;
  std::vector<std::string> errors;

 private:
  const std::uint64_t* tick_;
};

// What the root shows on each frame of one run through the intro.
struct RootFrame {
  int frame = 0;
  std::uint64_t tick = 0;     // the tick that showed it
  int tagline = 0;            // the tagline clip's current frame, 0 when absent
  std::vector<int> blinking;  // current frames of the clips at 11, 14, 17, 20
  double backdropAlpha = 0, backgroundAlpha = -1;
};

class IntroRun : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const BuiltMovie& built = builtMovie();
    auto classes = std::make_unique<player::ClassRegistry>();
    vortamel_fla::registerClasses(*classes);
    host_ = std::make_unique<RecordingHost>(&tick_);
    // The player is given the registry and host by reference, and TearDownTestSuite resets it
    // before either of them.
    player_ = std::make_unique<player::Player>(
        built.movie, static_cast<std::uint32_t>(built.file.size()), *classes, *host_);
    // Moving the unique_ptr leaves the registry at the same address the player was given.
    classes_ = std::move(classes);
    // Frame 1 lasts until the loading check lets the root play on.
    for (tick_ = 1; tick_ <= 400 && (frames_.empty() || frames_.back().frame < 300); ++tick_) {
      player_->tick();
      player::MovieClip& root = player_->root();
      RootFrame f;
      f.frame = root.currentFrame();
      f.tick = tick_;
      // Only the first tick of each root frame is kept, so frames_[n] is root frame n + 1 when
      // frames advance one at a time.
      if (!frames_.empty() && frames_.back().frame == f.frame) {
        continue;
      }
      // The cast yields null when the depth is empty or holds no MovieClip, leaving the field at
      // 0.
      if (auto tagline = std::dynamic_pointer_cast<player::MovieClip>(root.childAtDepth(3))) {
        f.tagline = tagline->currentFrame();
      }
      for (int depth : {11, 14, 17, 20}) {
        auto clip = std::dynamic_pointer_cast<player::MovieClip>(root.childAtDepth(depth));
        f.blinking.push_back(clip ? clip->currentFrame() : 0);
      }
      if (auto backdrop = root.childAtDepth(1)) {
        f.backdropAlpha = backdrop->alpha();
      }
      // The -1 stays when depth 53 is empty, which CrossFadeAlphas tells apart from a zero alpha.
      if (auto background = root.childAtDepth(53)) {
        f.backgroundAlpha = background->alpha();
      }
      frames_.push_back(f);
    }
  }
  static void TearDownTestSuite() {
    player_.reset();
    host_.reset();
    classes_.reset();
    frames_.clear();
  }
  static const RootFrame& at(int frame) { return frames_.at(static_cast<std::size_t>(frame - 1)); }

  static inline std::uint64_t tick_ = 0;
  static inline std::unique_ptr<player::ClassRegistry> classes_;
  static inline std::unique_ptr<RecordingHost> host_;
  static inline std::unique_ptr<player::Player> player_;
  static inline std::vector<RootFrame> frames_;
};

TEST_F(IntroRun, RootPlaysThroughToTheTitleScreen) {
  ASSERT_EQ(frames_.size(), 300u);
  for (int f = 1; f <= 300; ++f) {
    EXPECT_EQ(at(f).frame, f);
    // From frame 2 on, one frame a tick.
    if (f > 2) {
      EXPECT_EQ(at(f).tick, at(f - 1).tick + 1) << "frame " << f << " one tick on";
    }
  }
  EXPECT_TRUE(host_->errors.empty()) << host_->errors.front();
}

TEST_F(IntroRun, TaglineCyclesEvery49FramesFrom262) {
  for (int f = 1; f <= 300; ++f) {
    int expected = 0;
    if (f >= 138 && f <= 261) {
      expected = f - 137;
    }
    if (f >= 262) {
      // Example: frame 261 shows 124, frame 262 restarts at 76, and frame 300 shows 76 + 38 = 114.
      expected = 76 + (f - 262) % 49;
    }
    EXPECT_EQ(at(f).tagline, expected) << "root frame " << f;
  }
}

TEST_F(IntroRun, BlinkingClipsLoopTheirHundredFrames) {
  for (int f = 138; f <= 300; ++f) {
    // Frame 138 expects 1, frame 237 expects 100, and frame 238 wraps back to 1.
    const int expected = (f - 138) % 100 + 1;
    for (int clip : at(f).blinking) {
      EXPECT_EQ(clip, expected) << "root frame " << f;
    }
  }
}

TEST_F(IntroRun, CrossFadeAlphas) {
  for (int f = 260; f <= 300; ++f) {
    // The backdrop stays full until frame 270, then falls linearly: frame 285 expects 0.5 and
    // frame 300 expects 0. The tolerance is half a 1/256 step.
    const double backdrop = f <= 270 ? 1.0 : (300 - f) / 30.0;
    EXPECT_NEAR(at(f).backdropAlpha, backdrop, 0.5 / 256 + 1e-9) << "frame " << f;
    if (f < 270) {
      EXPECT_EQ(at(f).backgroundAlpha, -1) << "no background before the fade, frame " << f;
    } else {
      // The background rises from 1/32 at frame 270 to 1 at frame 300; frame 285 expects 1/32 +
      // 31/64 = 0.515625.
      EXPECT_NEAR(at(f).backgroundAlpha, 1.0 / 32 + 31.0 / 32 * (f - 270) / 30, 0.5 / 256 + 1e-9)
          << "frame " << f;
    }
  }
}

TEST_F(IntroRun, JinglesStartOnFrames6And77) {
  ASSERT_EQ(host_->sounds.size(), 2u);
  // Each start is matched to the first tick that showed its frame.
  EXPECT_EQ(host_->sounds[0].tick, at(6).tick);
  EXPECT_EQ(host_->sounds[0].id, 39);
  EXPECT_EQ(host_->sounds[0].name, "intro_sound_1");
  EXPECT_EQ(host_->sounds[1].tick, at(77).tick);
  EXPECT_EQ(host_->sounds[1].id, 42);
  EXPECT_EQ(host_->sounds[1].name, "intro_sound_2");
}

}  // namespace
}  // namespace movie_test
