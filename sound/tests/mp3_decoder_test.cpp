#include "sound/mp3_decoder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace sound {
namespace {

// The committed test sounds, beside this file (see data/make_test_sounds.sh).
std::vector<std::uint8_t> readData(const std::string& name) {
  const std::filesystem::path path = std::filesystem::path(VORTAMEL_SOUND_TEST_DATA) / name;
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << "missing test file " << name;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Tone frequency from upward zero crossings of one channel over a span
// (past the encoder's delay, where the stream is near-silent noise).
double toneHz(const PcmSound& pcm, int channel, std::size_t firstFrame, std::size_t frames) {
  int crossings = 0;
  for (std::size_t f = firstFrame + 1; f < firstFrame + frames; ++f) {
    const int before = pcm.samples[(f - 1) * 2 + channel];
    const int now = pcm.samples[f * 2 + channel];
    crossings += (before < 0 && now >= 0) ? 1 : 0;
  }
  return crossings * double(kOutputRate) / double(frames);
}

int peak(const PcmSound& pcm, int channel) {
  int most = 0;
  for (std::size_t f = 0; f < pcm.frames(); ++f) {
    most = std::max(most, std::abs(int(pcm.samples[f * 2 + channel])));
  }
  return most;
}

TEST(Mp3Decoder, StereoAt44kKeepsEveryFrameAndBothChannels) {
  const PcmSound pcm = decodeMp3(readData("tone_stereo_44k.mp3"));
  // 11 MPEG-1 frames of 1,152 samples after the Info frame, nothing trimmed.
  EXPECT_EQ(pcm.frames(), 11u * 1152u);
  EXPECT_NEAR(toneHz(pcm, 0, 6000, 6000), 440.0, 10.0);
  EXPECT_NEAR(toneHz(pcm, 1, 6000, 6000), 660.0, 10.0);
  EXPECT_NEAR(peak(pcm, 0), 16384, 2500);
  EXPECT_NEAR(peak(pcm, 1), 16384, 2500);
}

// A stream as long as the decoder may make decodes whole; one frame shorter
// a limit, it is refused as too long, saying how much it decoded.
TEST(Mp3Decoder, DecodesUpToItsLimitAndRefusesAStreamPastIt) {
  const std::vector<std::uint8_t> mp3 = readData("tone_stereo_44k.mp3");
  constexpr std::size_t kFrames = std::size_t{11} * 1152;
  EXPECT_EQ(decodeMp3(mp3, kFrames).frames(), kFrames);
  try {
    (void)decodeMp3(mp3, kFrames - 1);
    FAIL() << "decoded past its limit";
  } catch (const SoundTooLong& error) {
    EXPECT_EQ(error.framesDecoded(), kFrames);
    EXPECT_EQ(std::string(error.what()).rfind("longer than", 0), 0u) << error.what();
  }
}

TEST(Mp3Decoder, MonoAt22kComesOutAsStereoAt44k) {
  const PcmSound pcm = decodeMp3(readData("tone_mono_22k.mp3"));
  // 12 MPEG-2 frames of 576 samples, doubled in rate.
  EXPECT_NEAR(double(pcm.frames()), 12.0 * 576.0 * 2.0, 4.0);
  for (std::size_t f = 0; f < pcm.frames(); ++f) {
    ASSERT_EQ(pcm.samples[f * 2], pcm.samples[f * 2 + 1]) << "at frame " << f;
  }
  EXPECT_NEAR(toneHz(pcm, 0, 6000, 6000), 440.0, 10.0);
}

// The game's two jingles decode whole: every MP3 frame that holds sound
// gives its 1,152 samples, none trimmed (the first jingle's first frame is
// an encoder information frame and holds none).
TEST(Mp3Decoder, TheGamesJinglesDecodeToEveryFrame) {
  const std::filesystem::path sounds = VORTAMEL_JINGLES;
  const struct {
    const char* file;
    std::size_t frames;
  } cases[] = {{"intro_sound_1.mp3", std::size_t{124} * 1152},
               {"intro_sound_2.mp3", std::size_t{224} * 1152}};
  for (const auto& c : cases) {
    std::ifstream in(sounds / c.file, std::ios::binary);
    ASSERT_TRUE(in) << "missing jingle " << c.file;
    const std::vector<std::uint8_t> mp3{std::istreambuf_iterator<char>(in),
                                        std::istreambuf_iterator<char>()};
    EXPECT_EQ(decodeMp3(mp3).frames(), c.frames) << c.file;
  }
}

std::vector<std::uint8_t> randomBytes(std::size_t count) {
  std::mt19937 random(7);
  std::vector<std::uint8_t> bytes(count);
  for (auto& byte : bytes) {
    byte = static_cast<std::uint8_t>(random());
  }
  return bytes;
}

TEST(Mp3Decoder, DataWithoutSoundIsRefused) {
  const std::vector<std::uint8_t> stereo = readData("tone_stereo_44k.mp3");
  const std::vector<std::uint8_t> text{'n', 'o', 't', ' ', 'a', 'n', ' ', 'm', 'p', '3'};
  const struct {
    const char* what;
    std::vector<std::uint8_t> bytes;
  } cases[] = {
      {"empty", {}},
      {"text", text},
      {"random bytes", randomBytes(4096)},
      {"zeros", std::vector<std::uint8_t>(4096, 0)},
      {"a lone frame header", {0xff, 0xfb, 0x90, 0x64}},
      {"the Info frame only", {stereo.begin(), stereo.begin() + 417}},
  };
  for (const auto& c : cases) {
    EXPECT_THROW(decodeMp3(c.bytes), Mp3Error) << c.what;
  }
}

// Damaged streams may decode in part or be refused, but never crash and
// never hand back a half stereo frame.
TEST(Mp3Decoder, DamagedStreamsDecodeInPartOrAreRefused) {
  const std::vector<std::uint8_t> good = readData("tone_stereo_44k.mp3");
  std::vector<std::vector<std::uint8_t>> damaged;
  damaged.emplace_back(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2));
  for (std::size_t step : {3u, 17u, 101u}) {
    std::vector<std::uint8_t> flipped = good;
    for (std::size_t i = 0; i < flipped.size(); i += step) {
      flipped[i] ^= 0x5a;
    }
    damaged.push_back(flipped);
  }
  std::vector<std::uint8_t> noisy = randomBytes(500);
  noisy.insert(noisy.end(), good.begin(), good.end());
  damaged.push_back(noisy);

  for (std::size_t i = 0; i < damaged.size(); ++i) {
    try {
      const PcmSound pcm = decodeMp3(damaged[i]);
      EXPECT_EQ(pcm.samples.size() % 2, 0u) << "case " << i;
      EXPECT_LE(pcm.frames(), 12u * 1152u) << "case " << i;
    } catch (const Mp3Error&) {
    }
  }
  // A stream cut in the middle keeps its whole frames.
  EXPECT_GT(decodeMp3(damaged[0]).frames(), 3u * 1152u);
}

// Silent MPEG-1 frames of layer I or II at 44.1 kHz, joint stereo with the
// highest stereo bound: 64 kbit/s, where the bound lies past the layer II
// subband limit, which libmpg123 complains of on stderr.
std::vector<std::uint8_t> framesOfLayer(int layer, std::size_t frames) {
  const std::uint8_t layerBits = layer == 1 ? 0x3 : 0x2;
  const std::uint8_t bitrateIndex = layer == 1 ? 2 : 4;  // 64 kbit/s
  const std::size_t length = layer == 1 ? 12 * 64000 / 44100 * 4 : 144 * 64000 / 44100;
  std::vector<std::uint8_t> bytes;
  for (std::size_t f = 0; f < frames; ++f) {
    const std::uint8_t header[] = {0xff, static_cast<std::uint8_t>(0xf8 | (layerBits << 1) | 1),
                                   static_cast<std::uint8_t>(bitrateIndex << 4), 0x70};
    bytes.insert(bytes.end(), std::begin(header), std::end(header));
    bytes.resize(bytes.size() + length - 4, 0);
  }
  return bytes;
}

// Only layer III is a movie's MP3; other layers are refused before they
// decode, and nothing reaches stderr (libmpg123's layer II decoder writes
// there whatever its flags say).
TEST(Mp3Decoder, OtherLayersAreRefusedQuietly) {
  const std::vector<std::uint8_t> stereo = readData("tone_stereo_44k.mp3");
  const struct {
    const char* what;
    std::vector<std::uint8_t> bytes;
  } cases[] = {
      {"layer I", framesOfLayer(1, 20)},
      {"layer II", framesOfLayer(2, 20)},
  };
  for (const auto& c : cases) {
    ::testing::internal::CaptureStderr();
    try {
      decodeMp3(c.bytes);
      ADD_FAILURE() << c.what << " decoded";
    } catch (const Mp3Error& error) {
      EXPECT_NE(std::string(error.what()).find("not MP3"), std::string::npos) << error.what();
    }
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "") << c.what;
  }
  // Layer II frames after good MP3 ones end the sound where they start.
  std::vector<std::uint8_t> stitched = stereo;
  const std::vector<std::uint8_t> layer2 = framesOfLayer(2, 20);
  stitched.insert(stitched.end(), layer2.begin(), layer2.end());
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(decodeMp3(stitched).samples, decodeMp3(stereo).samples);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

swf::DefineSound soundOf(const std::vector<std::uint8_t>& mp3, std::int16_t seekSamples) {
  swf::DefineSound sound;
  sound.id = 39;
  sound.data.resize(2 + mp3.size());
  sound.data[0] = static_cast<std::uint8_t>(seekSamples & 0xff);
  sound.data[1] = static_cast<std::uint8_t>((seekSamples >> 8) & 0xff);
  std::copy(mp3.begin(), mp3.end(), sound.data.begin() + 2);
  return sound;
}

TEST(Mp3Decoder, DefineSoundSkipsItsSeekSamples) {
  const std::vector<std::uint8_t> mp3 = readData("tone_stereo_44k.mp3");
  const PcmSound whole = decodeDefineSound(soundOf(mp3, 0));
  EXPECT_EQ(whole.samples, decodeMp3(mp3).samples);

  const PcmSound skipped = decodeDefineSound(soundOf(mp3, 1000));
  ASSERT_EQ(skipped.frames(), whole.frames() - 1000);
  EXPECT_TRUE(
      std::equal(skipped.samples.begin(), skipped.samples.end(), whole.samples.begin() + 2000));

  EXPECT_EQ(decodeDefineSound(soundOf(mp3, -5)).frames(), whole.frames());
  EXPECT_EQ(decodeDefineSound(soundOf(mp3, 32767)).frames(), 0u);
}

TEST(Mp3Decoder, DefineSoundThatIsNotMp3IsRefused) {
  swf::DefineSound pcm = soundOf(readData("tone_stereo_44k.mp3"), 0);
  pcm.format = 3;  // uncompressed little-endian
  EXPECT_THROW(decodeDefineSound(pcm), Mp3Error);

  swf::DefineSound tooShort;
  tooShort.data = {0};
  EXPECT_THROW(decodeDefineSound(tooShort), Mp3Error);

  try {
    decodeDefineSound(soundOf({1, 2, 3}, 0));
    ADD_FAILURE() << "garbage decoded";
  } catch (const Mp3Error& error) {
    EXPECT_NE(std::string(error.what()).find("sound 39"), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace sound
