/*
 * Checks the mixer by starting sounds whose sample values encode their position, pulling the
 * output in chunks as an audio device would, and comparing each output sample against
 * hand-computed sums. The tests cover overlapping starts, the same buffer started twice,
 * saturation of loud sums, and silence for null, empty and finished sounds.
 */
#include "sound/sound_mixer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace sound {
namespace {

// A stereo sound whose left sample of frame f is base + f and right
// sample is -(base + f), so that a misplaced sample shows.
StereoSamples ramp(std::size_t frames, int base) {
  auto samples = std::make_shared<std::vector<std::int16_t>>();
  for (std::size_t f = 0; f < frames; ++f) {
    samples->push_back(static_cast<std::int16_t>(base + int(f)));
    samples->push_back(static_cast<std::int16_t>(-(base + int(f))));
  }
  return samples;
}

StereoSamples constant(std::size_t frames, std::int16_t value) {
  return std::make_shared<std::vector<std::int16_t>>(frames * 2, value);
}

// Pulls `frames` stereo frames in device-sized chunks.
std::vector<std::int16_t> pull(SoundMixer& mixer, std::size_t frames, std::size_t chunk = 256) {
  // Prefilled with 12345 so that any sample mix() fails to write stands out.
  std::vector<std::int16_t> out(frames * 2, 12345);
  for (std::size_t at = 0; at < out.size(); at += chunk * 2) {
    // The last chunk may be short: 1200 frames in chunks of 333 gives 2400 samples, pulled as 666,
    // 666, 666 and 402.
    const std::size_t count = std::min(chunk * 2, out.size() - at);
    mixer.mix(std::span(out).subspan(at, count));
  }
  return out;
}

TEST(SoundMixer, OverlappingSoundsBothPlayToTheirEnd) {
  SoundMixer mixer;
  mixer.start(ramp(1000, 100));
  const std::vector<std::int16_t> before = pull(mixer, 600, 100);
  // By now the first sound has played 600 of its 1000 frames, so 400 remain.
  mixer.start(ramp(1000, 5000));  // starts while the first still plays
  EXPECT_EQ(mixer.playing(), 2u);
  const std::vector<std::int16_t> after = pull(mixer, 1200, 333);

  for (std::size_t f = 0; f < 600; ++f) {
    ASSERT_EQ(before[f * 2], 100 + int(f)) << "first alone, frame " << f;
  }
  for (std::size_t f = 0; f < 1200; ++f) {
    // The first sound resumes at its frame 600, whose value is 100 + 600, and ends after 400 more
    // frames.
    const int first = f < 400 ? 100 + 600 + int(f) : 0;
    const int second = f < 1000 ? 5000 + int(f) : 0;
    ASSERT_EQ(after[f * 2], first + second) << "left, frame " << f << " after the second start";
    ASSERT_EQ(after[f * 2 + 1], -(first + second)) << "right, frame " << f;
  }
  EXPECT_EQ(mixer.playing(), 0u);
}

TEST(SoundMixer, TheSameSoundStartedTwicePlaysTwice) {
  SoundMixer mixer;
  const StereoSamples sound = ramp(300, 10);
  mixer.start(sound);
  pull(mixer, 100);
  mixer.start(sound);
  const std::vector<std::int16_t> out = pull(mixer, 300);
  // The first sound is at its frame 100 (value 10 + 100) while the second starts at frame 0 (value
  // 10).
  EXPECT_EQ(out[0], (10 + 100) + 10);
  const auto left = [&](std::size_t frame) { return out[frame * 2]; };
  EXPECT_EQ(left(199), (10 + 299) + (10 + 199));
  // The first started 100 frames earlier, so its 300 frames run out after output frame 199.
  EXPECT_EQ(left(200), 10 + 200);  // the first has ended
  EXPECT_EQ(left(299), 10 + 299);
  EXPECT_EQ(mixer.playing(), 0u);
}

TEST(SoundMixer, LoudSumsSaturateInsteadOfWrapping) {
  const struct {
    std::int16_t a, b, c;
    std::int16_t expected;
  } cases[] = {
      {30000, 30000, 0, 32767},         {-30000, -30000, 0, -32768},   {32767, 32767, 32767, 32767},
      {-32768, -32768, -32768, -32768}, {30000, -30000, 20000, 20000}, {32767, 1, -1, 32767},
  };
  for (const auto& c : cases) {
    SoundMixer mixer;
    mixer.start(constant(8, c.a));
    mixer.start(constant(8, c.b));
    mixer.start(constant(8, c.c));
    const std::vector<std::int16_t> out = pull(mixer, 8);
    for (std::int16_t sample : out) {
      ASSERT_EQ(sample, c.expected) << c.a << " + " << c.b << " + " << c.c;
    }
  }
}

TEST(SoundMixer, SilenceWhenNothingPlays) {
  SoundMixer mixer;
  mixer.start(nullptr);
  mixer.start(std::make_shared<std::vector<std::int16_t>>());
  EXPECT_EQ(mixer.playing(), 0u);
  for (std::int16_t sample : pull(mixer, 100)) {
    ASSERT_EQ(sample, 0);
  }
  mixer.start(constant(10, 7));
  const std::vector<std::int16_t> out = pull(mixer, 20);
  // Index 19 is the right sample of frame 9, the last frame of the 10-frame sound; index 20 is
  // frame 10.
  EXPECT_EQ(out[19], 7);
  EXPECT_EQ(out[20], 0);  // the sound ended mid-buffer
}

}  // namespace
}  // namespace sound
