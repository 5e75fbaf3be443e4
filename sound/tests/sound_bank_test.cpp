#include "sound/sound_bank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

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

}  // namespace
}  // namespace sound
