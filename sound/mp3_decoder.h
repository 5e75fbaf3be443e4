// MP3 to PCM for the movie's event sounds, with libmpg123 reading from
// memory. Always hands back interleaved 16-bit stereo at 44,100 Hz, whatever
// the stream's own channels and rate.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "sound/limits.h"
#include "swf/types.h"

namespace sound {

inline constexpr int kOutputRate = 44100;
inline constexpr int kOutputChannels = 2;

// A sound the decoder refuses: no MP3 frames, a broken stream, a format it
// cannot turn into 44.1 kHz stereo. It says how many output frames were
// decoded before the refusal: decoding work that still counts.
class Mp3Error : public std::runtime_error {
 public:
  explicit Mp3Error(const std::string& what, std::size_t framesDecoded = 0)
      : std::runtime_error(what), framesDecoded_(framesDecoded) {}
  [[nodiscard]] std::size_t framesDecoded() const { return framesDecoded_; }

 private:
  std::size_t framesDecoded_;
};

// A sound longer than the decoder was allowed to make.
class SoundTooLong : public Mp3Error {
 public:
  using Mp3Error::Mp3Error;
};

// Interleaved left/right samples at kOutputRate.
struct PcmSound {
  std::vector<std::int16_t> samples;
  [[nodiscard]] std::size_t frames() const { return samples.size() / kOutputChannels; }
};

// Decodes MP3 frames (no SWF prefix) into at most `maxFrames` output
// frames. Throws Mp3Error, SoundTooLong for a stream holding more.
PcmSound decodeMp3(std::span<const std::uint8_t> mp3, std::size_t maxFrames = limits::kSoundFrames);

// Decodes a DefineSound of the MP3 format: its data starts with SeekSamples
// (int16, the samples to skip at the start), then the MP3 frames. Throws
// Mp3Error, also for sounds that are not MP3.
PcmSound decodeDefineSound(const swf::DefineSound& sound,
                           std::size_t maxFrames = limits::kSoundFrames);

}  // namespace sound
