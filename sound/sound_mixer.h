// Event sounds mixed into one interleaved stereo stream. A started sound
// plays once from its first sample to its last, on top of whatever already
// plays; nothing stops it early. The mixer takes PCM only: decoding is done
// before a sound reaches it.
//
// start() may be called from the game's thread while mix() runs on the
// audio device's thread.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace sound {

// Interleaved left/right 16-bit samples, shared by every play of a sound.
using StereoSamples = std::shared_ptr<const std::vector<std::int16_t>>;

class SoundMixer {
 public:
  // Plays `samples` once from the start; a null or empty sound is ignored.
  void start(StereoSamples samples);

  // Writes the next out.size() samples (interleaved stereo): the sum of
  // every playing sound, saturated to the 16-bit range, silence where
  // nothing plays. Sounds that reach their end are dropped.
  void mix(std::span<std::int16_t> out);

  // Sounds still playing.
  [[nodiscard]] std::size_t playing() const;

 private:
  struct Voice {
    StereoSamples samples;
    std::size_t next = 0;  // index of the next sample to play
  };
  mutable std::mutex mutex_;
  std::vector<Voice> voices_;
  std::vector<std::int64_t> sum_;  // reused so mixing does not allocate
};

}  // namespace sound
