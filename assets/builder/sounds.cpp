/*
 * Checks an MP3 file frame by frame and wraps it in a DefineSound. summarizeMp3 skips a leading
 * ID3v2 tag, then walks MPEG-1 Layer III headers. It uses each header's bit rate, sample rate and
 * padding bit to find the next frame, stopping at the end of the data or at a final 128-byte ID3v1
 * tag. Any other byte pattern, a change of sample rate or a truncated frame throws BuildError.
 * mp3Sound accepts only 44.1 kHz and stores the whole file behind two zero bytes.
 */
#include "assets/builder/sounds.h"

#include <algorithm>
#include <array>
#include <string>

#include "assets/builder/error.h"

namespace builder {

namespace {

constexpr int kSamplesPerFrame = 1152;  // MPEG-1 Layer III
// Indexed by the header's four bit-rate bits, in kbit/s; entries 0 and -1 are refused below.
constexpr std::array<int, 16> kBitRates = {0,   32,  40,  48,  56,  64,  80,  96,
                                           112, 128, 160, 192, 224, 256, 320, -1};
constexpr std::array<int, 4> kSampleRates = {44100, 48000, 32000, -1};

std::size_t id3v2Size(const swf::Bytes& data) {
  if (data.size() < 10 || data[0] != 'I' || data[1] != 'D' || data[2] != '3') {
    return 0;
  }
  // A "synchsafe" size: seven bits a byte.
  const std::size_t body = (std::size_t{data[6]} << 21) | (std::size_t{data[7]} << 14) |
                           (std::size_t{data[8]} << 7) | std::size_t{data[9]};
  return 10 + body;
}

}  // namespace

Mp3Summary summarizeMp3(const swf::Bytes& mp3) {
  Mp3Summary summary;
  std::size_t pos = id3v2Size(mp3);
  while (pos < mp3.size()) {
    const std::size_t left = mp3.size() - pos;
    // An ID3v1 tag is recognised only when it fills exactly the last 128 bytes.
    if (left == 128 && mp3[pos] == 'T' && mp3[pos + 1] == 'A' && mp3[pos + 2] == 'G') {
      break;
    }
    if (left < 4) {
      throw BuildError("MP3: stray bytes at offset " + std::to_string(pos));
    }
    const std::uint8_t b1 = mp3[pos + 1], b2 = mp3[pos + 2], b3 = mp3[pos + 3];
    const bool sync = mp3[pos] == 0xff && (b1 & 0xe0) == 0xe0;
    // Version bits 3 mean MPEG-1, and layer bits 1 mean Layer III.
    const bool mpeg1Layer3 = ((b1 >> 3) & 3) == 3 && ((b1 >> 1) & 3) == 1;
    const int bitRate = kBitRates[(b2 >> 4) & 15];
    const int sampleRate = kSampleRates[(b2 >> 2) & 3];
    if (!sync || !mpeg1Layer3 || bitRate <= 0 || sampleRate < 0) {
      throw BuildError("MP3: no MPEG-1 Layer III frame at offset " + std::to_string(pos));
    }
    if (summary.frames == 0) {
      summary.sampleRate = sampleRate;
      // Channel mode 3 is mono and every other mode counts as stereo; only the first frame sets
      // these.
      summary.stereo = (b3 >> 6) != 3;
    } else if (sampleRate != summary.sampleRate) {
      throw BuildError("MP3: the sample rate changes at offset " + std::to_string(pos));
    }
    // Frame length in bytes is 144000 × kbit/s ÷ Hz plus the padding bit: 128 kbit/s at 44100 Hz
    // gives 417, or 418 when padded.
    const std::size_t length =
        144000u * static_cast<unsigned>(bitRate) / static_cast<unsigned>(sampleRate) +
        ((b2 >> 1) & 1);
    if (length > left) {
      throw BuildError("MP3: the last frame is cut short");
    }
    pos += length;
    ++summary.frames;
  }
  if (summary.frames == 0) {
    throw BuildError("MP3: no frames");
  }
  // 1,152 samples per frame per channel, so 100 frames give 115,200.
  summary.samples = static_cast<std::uint32_t>(summary.frames) * kSamplesPerFrame;
  return summary;
}

swf::DefineSound mp3Sound(std::uint16_t id, const swf::Bytes& mp3) {
  const Mp3Summary summary = summarizeMp3(mp3);
  swf::DefineSound sound;
  sound.id = id;
  sound.format = 2;
  // Of the MPEG-1 rates, only 44.1 kHz is one that the movie can store.
  if (summary.sampleRate != 44100) {
    throw BuildError("sound " + std::to_string(id) + ": " + std::to_string(summary.sampleRate) +
                     " Hz cannot be stored");
  }
  // Rate code 3 is written only after the check above has confirmed 44100 Hz.
  sound.rate = 3;
  sound.is16Bit = true;
  sound.stereo = summary.stereo;
  sound.sampleCount = summary.samples;
  // SeekSamples 0 (nothing skipped at the start), then the frames.
  sound.data.assign(mp3.size() + 2, 0);
  std::copy(mp3.begin(), mp3.end(), sound.data.begin() + 2);
  return sound;
}

}  // namespace builder
