// MP3 to PCM for the movie's event sounds, with libmpg123 reading from
// memory. Always hands back interleaved 16-bit stereo at 44,100 Hz, whatever
// the stream's own channels and rate.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "swf/types.h"

namespace sound {

inline constexpr int kOutputRate = 44100;
inline constexpr int kOutputChannels = 2;

// A sound the decoder refuses: no MP3 frames, a broken stream, a format it
// cannot turn into 44.1 kHz stereo.
class Mp3Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Interleaved left/right samples at kOutputRate.
struct PcmSound {
  std::vector<std::int16_t> samples;
  [[nodiscard]] std::size_t frames() const { return samples.size() / kOutputChannels; }
};

// Decodes MP3 frames (no SWF prefix). Throws Mp3Error.
PcmSound decodeMp3(std::span<const std::uint8_t> mp3);

// Decodes a DefineSound of the MP3 format: its data starts with SeekSamples
// (int16, the samples to skip at the start), then the MP3 frames. Throws
// Mp3Error, also for sounds that are not MP3.
PcmSound decodeDefineSound(const swf::DefineSound& sound);

}  // namespace sound
