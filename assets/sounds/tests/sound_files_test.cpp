// The committed jingles: their MP3 layout frame by frame, and what libmpg123 makes of them.
#include <gtest/gtest.h>
#include <mpg123.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <string>
#include <vector>

#include "mp3_frames.h"

namespace {

using sound_check::FrameWalk;

// Samples per channel in one MPEG-1 Layer III frame.
constexpr size_t kSamplesPerFrame = 1152;

struct SoundCase {
  const char* file;
  size_t frames;           // MP3 frames in all, an info frame included
  bool info_frame_first;   // an encoder information (Xing/Info) frame that holds no sound
  bool crc;                // every frame protected by a CRC
  bool id3v1;              // a 128-byte ID3 version 1 tag after the last frame
  int min_kbps, max_kbps;  // allowed bit rates of a frame that holds sound
  // Range that the average bit rate over the sound frames must fall in.
  double mean_kbps_low, mean_kbps_high;
  // Allowed range for the whole file size in bytes.
  size_t bytes_low, bytes_high;
};

// The first file is variable bit rate with an info frame and no tags; the second is constant 128
// kbps, CRC-protected and ends in an ID3v1 tag.
const SoundCase kSounds[] = {
    {"intro_sound_1.mp3", 125, true, false, false, 32, 160, 44.0, 56.0, 19500, 21500},
    {"intro_sound_2.mp3", 224, false, true, true, 128, 128, 128.0, 128.0, 93700, 93800},
};

std::string pathOf(const SoundCase& sound) {
  return std::string(VORTAMEL_SOUNDS_DIR) + "/" + sound.file;
}

struct Decoded {
  long rate = 0;
  int channels = 0;
  std::vector<short> samples;  // interleaved
  [[nodiscard]] size_t frames() const {
    // Zero channels, as after a failed open, yields zero frames rather than a division by zero.
    return channels ? samples.size() / static_cast<size_t>(channels) : 0;
  }
};

// Decodes the whole file to 16-bit PCM with gapless trimming off; `extra_flags` adds
// libmpg123 flags.
Decoded decode(const std::string& path, long extra_flags) {
  // On any failure an empty Decoded comes back after a test failure is recorded.
  Decoded out;
  int error = MPG123_OK;
  mpg123_handle* handle = mpg123_new(nullptr, &error);
  EXPECT_NE(handle, nullptr) << mpg123_plain_strerror(error);
  if (handle == nullptr) {
    return out;
  }
  // With gapless trimming off the decoder keeps the encoder delay and padding, so the output is
  // whole frames of 1152 samples.
  mpg123_param(handle, MPG123_REMOVE_FLAGS, MPG123_GAPLESS, 0.0);
  mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_QUIET | extra_flags, 0.0);
  // Clearing all formats and then allowing one forces 44.1 kHz stereo signed 16-bit output.
  mpg123_format_none(handle);
  mpg123_format(handle, 44100, MPG123_STEREO, MPG123_ENC_SIGNED_16);
  if (mpg123_open(handle, path.c_str()) != MPG123_OK) {
    ADD_FAILURE() << "cannot open " << path << ": " << mpg123_strerror(handle);
    mpg123_delete(handle);
    return out;
  }
  int encoding = 0;
  mpg123_getformat(handle, &out.rate, &out.channels, &encoding);
  std::vector<unsigned char> chunk(16384);
  for (;;) {
    size_t done = 0;
    // The returned bytes are appended before the status is checked, since a read that reports the
    // end or a format change can still deliver samples.
    error = mpg123_read(handle, chunk.data(), chunk.size(), &done);
    const size_t old = out.samples.size();
    out.samples.resize(old + done / sizeof(short));
    // A trailing odd byte is dropped rather than copied, matching the resize above.
    std::memcpy(out.samples.data() + old, chunk.data(), done - done % sizeof(short));
    // After a format change the format is read again and decoding continues; any status other than
    // OK ends the loop.
    if (error == MPG123_NEW_FORMAT) {
      mpg123_getformat(handle, &out.rate, &out.channels, &encoding);
    } else if (error != MPG123_OK) {
      break;
    }
  }
  // Only MPG123_DONE means the whole file was read.
  EXPECT_EQ(error, MPG123_DONE) << path << ": " << mpg123_plain_strerror(error);
  mpg123_close(handle);
  mpg123_delete(handle);
  return out;
}

class SoundFile : public testing::TestWithParam<SoundCase> {
 protected:
  // The library is initialised once for the whole suite, before any decode.
  static void SetUpTestSuite() { ASSERT_EQ(mpg123_init(), MPG123_OK); }
  void SetUp() override {
    // Each test reads and walks the file afresh, so no test depends on another.
    bytes_ = sound_check::readBytes(pathOf(GetParam()));
    walk_ = sound_check::walkFrames(bytes_);
  }
  // Frames that hold sound: all but the info frame.
  [[nodiscard]] std::vector<sound_check::FrameHeader> soundFrames() const {
    auto frames = walk_.frames;
    // When an info frame is expected, the first walked frame is dropped as holding no sound.
    if (GetParam().info_frame_first && !frames.empty()) {
      frames.erase(frames.begin());
    }
    return frames;
  }
  [[nodiscard]] bool looksLikeInfoFrame(const sound_check::FrameHeader& frame) const {
    // The tag sits right after the header and the side information (32 bytes for MPEG-1
    // two-channel audio).
    const size_t at = frame.offset + 4 + (frame.has_crc ? 2 : 0) + 32;
    // The 32 assumes two-channel audio, which the layout test asserts for every frame.
    return at + 4 <= bytes_.size() &&
           (std::memcmp(&bytes_[at], "Xing", 4) == 0 || std::memcmp(&bytes_[at], "Info", 4) == 0);
  }

  std::vector<uint8_t> bytes_;
  FrameWalk walk_;
};

TEST_P(SoundFile, IsMpeg1Layer3JointStereoAt44100InTheRightNumberOfFrames) {
  const SoundCase& sound = GetParam();
  EXPECT_EQ(walk_.leading_id3v2, 0u);
  ASSERT_EQ(walk_.frames.size(), sound.frames)
      << sound.file << ": frames end at byte " << bytes_.size() - walk_.trailing << " of "
      << bytes_.size();
  for (const auto& frame : walk_.frames) {
    EXPECT_EQ(frame.version_bits, 3) << "MPEG version bits of the frame at " << frame.offset;
    EXPECT_EQ(frame.layer_bits, 1) << "layer bits of the frame at " << frame.offset;
    EXPECT_EQ(frame.rate_hz, 44100) << "frame at " << frame.offset;
    EXPECT_EQ(frame.mode, 1) << "channel mode of the frame at " << frame.offset;
  }
  EXPECT_GE(bytes_.size(), sound.bytes_low);
  EXPECT_LE(bytes_.size(), sound.bytes_high);
}

TEST_P(SoundFile, BitRatesStayInTheirRange) {
  const SoundCase& sound = GetParam();
  const auto frames = soundFrames();
  ASSERT_FALSE(frames.empty());
  double total_kbps = 0.0;
  for (const auto& frame : frames) {
    EXPECT_GE(frame.kbps, sound.min_kbps) << "frame at " << frame.offset;
    EXPECT_LE(frame.kbps, sound.max_kbps) << "frame at " << frame.offset;
    total_kbps += frame.kbps;
  }
  const double mean = total_kbps / static_cast<double>(frames.size());
  EXPECT_GE(mean, sound.mean_kbps_low);
  EXPECT_LE(mean, sound.mean_kbps_high);
  // A variable range must also show at least two different rates among the frames.
  if (sound.min_kbps != sound.max_kbps) {
    const auto [low, high] = std::minmax_element(
        frames.begin(), frames.end(), [](const auto& a, const auto& b) { return a.kbps < b.kbps; });
    EXPECT_LT(low->kbps, high->kbps) << "a variable bit rate that never varies";
  }
}

TEST_P(SoundFile, InfoFrameOnlyWhereExpected) {
  const SoundCase& sound = GetParam();
  ASSERT_FALSE(walk_.frames.empty());
  // The first frame must carry a Xing or Info tag exactly when the case says so, and no later
  // frame may.
  EXPECT_EQ(looksLikeInfoFrame(walk_.frames.front()), sound.info_frame_first);
  for (size_t i = 1; i < walk_.frames.size(); ++i) {
    EXPECT_FALSE(looksLikeInfoFrame(walk_.frames[i])) << "frame " << i;
  }
}

TEST_P(SoundFile, CrcProtectionMatchesItsFrames) {
  const SoundCase& sound = GetParam();
  for (size_t i = 0; i < walk_.frames.size(); ++i) {
    const auto& frame = walk_.frames[i];
    // ASSERT ends the test at the first frame whose protection differs from the case.
    ASSERT_EQ(frame.has_crc, sound.crc) << "frame " << i;
    if (frame.has_crc) {
      // The stored CRC follows the header as a big-endian 16-bit word.
      const auto stored =
          static_cast<uint16_t>(bytes_[frame.offset + 4] << 8 | bytes_[frame.offset + 5]);
      EXPECT_EQ(stored, sound_check::frameCrc(bytes_, frame)) << "frame " << i;
    }
  }
}

TEST_P(SoundFile, EndsWithItsTagOrNothing) {
  const SoundCase& sound = GetParam();
  if (!sound.id3v1) {
    EXPECT_EQ(walk_.trailing, 0u);
    return;
  }
  // An ID3v1 tag is exactly 128 bytes starting with TAG, and it must be all that follows the
  // frames.
  ASSERT_EQ(walk_.trailing, 128u);
  EXPECT_EQ(std::string(bytes_.end() - 128, bytes_.end() - 125), "TAG");
}

TEST_P(SoundFile, DecodesToEveryFrameOfSamples) {
  const SoundCase& sound = GetParam();
  // Taking the info frame as a frame of sound, as the movie counts its samples.
  const Decoded all = decode(pathOf(sound), MPG123_IGNORE_INFOFRAME);
  EXPECT_EQ(all.rate, 44100);
  EXPECT_EQ(all.channels, 2);
  // With MPG123_IGNORE_INFOFRAME the info frame decodes as ordinary audio, so every walked frame
  // yields 1152 samples per channel; for 125 frames that is 144000.
  EXPECT_EQ(all.frames(), sound.frames * kSamplesPerFrame);

  // Read as an info frame, it holds no sound.
  const Decoded audio = decode(pathOf(sound), 0);
  const size_t info = sound.info_frame_first ? 1 : 0;
  // Read normally, the info frame is skipped; for the first file that leaves 124 frames, 142848
  // samples per channel.
  EXPECT_EQ(audio.frames(), (sound.frames - info) * kSamplesPerFrame);
  if (info) {
    const auto first = all.samples.begin();
    // The first frame of the full decode is 2 × 1152 interleaved samples, all of which must be
    // silent.
    EXPECT_TRUE(std::all_of(first, first + 2 * kSamplesPerFrame, [](short s) { return s == 0; }))
        << "the info frame decodes to sound";
  }
}

TEST_P(SoundFile, IsLoudButNeverClipped) {
  const Decoded all = decode(pathOf(GetParam()), 0);
  ASSERT_FALSE(all.samples.empty());
  int peak = 0;
  double energy = 0.0;
  for (short s : all.samples) {
    peak = std::max(peak, std::abs(static_cast<int>(s)));
    energy += static_cast<double>(s) * s;
  }
  // RMS over both channels' interleaved samples together.
  const double rms = std::sqrt(energy / static_cast<double>(all.samples.size()));
  EXPECT_GT(peak, 20000) << "too quiet";
  // A peak of 32767 is full scale, so it counts as clipping.
  EXPECT_LT(peak, 32767) << "clipped";
  EXPECT_GT(rms, 2000.0) << "mostly silence";
}

INSTANTIATE_TEST_SUITE_P(Jingles, SoundFile, testing::ValuesIn(kSounds),
                         [](const testing::TestParamInfo<SoundCase>& param) {
                           // Each case is named after its file without the extension, for example
                           // intro_sound_1.
                           std::string name = param.param.file;
                           name = name.substr(0, name.find('.'));
                           return name;
                         });

}  // namespace
