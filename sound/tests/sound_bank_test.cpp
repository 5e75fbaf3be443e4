#include "sound/sound_bank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "sound/mp3_decoder.h"

namespace sound {
namespace {

swf::DefineSound soundFrom(std::uint16_t id, std::vector<std::uint8_t> data,
                           std::uint8_t format = 2) {
  swf::DefineSound sound;
  sound.id = id;
  sound.format = format;
  sound.data = std::move(data);
  return sound;
}

swf::DefineSound tone(std::uint16_t id) {
  const auto path = std::filesystem::path(VORTAMEL_SOUND_TEST_DATA) / "tone_stereo_44k.mp3";
  std::ifstream in(path, std::ios::binary);
  std::vector<std::uint8_t> data{0, 0};  // SeekSamples 0, then the MP3 frames
  data.insert(data.end(), std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return soundFrom(id, data);
}

// MPEG-1 layer III frames of silence: 44.1 kHz, 32 kbit/s, mono, no CRC,
// side information and main data all zero; 104 bytes and 1,152 samples each.
constexpr std::size_t kSamplesEach = 1152;
swf::DefineSound silence(std::uint16_t id, std::size_t mp3Frames) {
  constexpr std::size_t kBytesEach = 104;
  std::vector<std::uint8_t> data{0, 0};
  data.resize(2 + mp3Frames * kBytesEach, 0);
  for (std::size_t f = 0; f < mp3Frames; ++f) {
    const std::uint8_t header[] = {0xFF, 0xFB, 0x10, 0xC0};
    std::copy(std::begin(header), std::end(header), data.begin() + 2 + f * kBytesEach);
  }
  return soundFrom(id, data);
}

TEST(SoundBank, EachSoundIsDecodedOnceAndSharedByEveryStart) {
  std::ostringstream log;
  SoundBank bank(log);
  const StereoSamples first = bank.samples(tone(39), "intro_sound_1");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->size(), 11u * 1152u * 2u);
  EXPECT_EQ(bank.samples(tone(39), "intro_sound_1"), first);
  EXPECT_NE(bank.samples(tone(40), "intro_sound_2"), first) << "another id is another sound";
  EXPECT_EQ(log.str(), "");
}

// Every sound that cannot be decoded plays as silence and is reported once,
// however often it starts, with its name and what is wrong.
TEST(SoundBank, ASoundThatCannotBeDecodedIsReportedOnce) {
  const struct {
    const char* what;
    swf::DefineSound sound;
    const char* report;
  } cases[] = {
      {"not MP3", soundFrom(42, {0, 0, 1, 2}, 3), "AUDIO: cannot play bad: sound 42 is not MP3"},
      {"too short", soundFrom(43, {0}), "AUDIO: cannot play bad: sound 43 is too short"},
      {"no MP3 frames", soundFrom(44, {0, 0, 'n', 'o', 'p', 'e'}),
       "AUDIO: cannot play bad: sound 44"},
      {"no data at all", soundFrom(45, {0, 0}), "AUDIO: cannot play bad: sound 45"},
  };
  for (const auto& c : cases) {
    std::ostringstream log;
    SoundBank bank(log);
    for (int start = 0; start < 3; ++start) {
      EXPECT_EQ(bank.samples(c.sound, "bad"), nullptr) << c.what;
    }
    const std::string text = log.str();
    EXPECT_EQ(text.rfind(c.report, 0), 0u) << c.what << ": " << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << c.what << ": " << text;
  }
}

// A sound as long as one may be plays; a frame longer, it is silent and
// told once, however often it starts.
// The limits here are of seconds, not minutes, to decode little.
constexpr DecodingLimits kShort{std::size_t{kOutputRate} * 2, std::size_t{kOutputRate} * 3};

TEST(SoundBank, ASoundLongerThanTheMostOneMayLastIsSilentAndToldOnce) {
  const std::size_t most = kShort.soundFrames / kSamplesEach;
  for (const std::size_t mp3Frames : {most, most + 1}) {
    std::ostringstream log;
    SoundBank bank(log, kShort);
    for (int start = 0; start < 3; ++start) {
      const StereoSamples samples = bank.samples(silence(50, mp3Frames), "long");
      if (mp3Frames == most) {
        ASSERT_NE(samples, nullptr) << log.str();
        EXPECT_EQ(samples->size(), most * kSamplesEach * 2);
      } else {
        EXPECT_EQ(samples, nullptr);
      }
    }
    EXPECT_EQ(log.str(), mp3Frames == most
                             ? ""
                             : "AUDIO: cannot play long: sound 50: longer than 2 s, the most one "
                               "sound may last\n");
  }
}

// The sounds decoded in all may fill the whole budget; the sound that would
// pass it is silent and told once, and so is every later sound, untold.
TEST(SoundBank, SoundsPastTheDecodingBudgetAreSilentAndToldOnce) {
  const std::size_t first = kShort.soundFrames / kSamplesEach;
  const std::size_t rest = kShort.decodedFrames / kSamplesEach - first;
  for (const std::size_t second : {rest, rest + 1}) {
    std::ostringstream log;
    SoundBank bank(log, kShort);
    ASSERT_NE(bank.samples(silence(60, first), "first"), nullptr);
    const bool fits = second == rest;
    EXPECT_EQ(bank.samples(silence(61, second), "second") != nullptr, fits) << log.str();
    EXPECT_EQ(bank.samples(silence(62, 3), "third"), nullptr) << "nothing left to decode with";
    EXPECT_EQ(bank.samples(silence(63, 3), "fourth"), nullptr);
    EXPECT_EQ(log.str(), std::string("AUDIO: cannot play ") + (fits ? "third" : "second") +
                             ": the movie's sounds have used up the 3 s of sound the player "
                             "decodes; it and every sound not yet decoded stay silent\n");
  }
}

}  // namespace
}  // namespace sound
