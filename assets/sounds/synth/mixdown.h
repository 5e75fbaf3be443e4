// The mixing desk of the jingles: notes placed in time and space, a shared room, and the
// master that turns the mix into 16-bit stereo PCM of an exact length.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "instruments.h"

namespace jingle {

class Mix {
 public:
  explicit Mix(size_t length_frames);

  // Adds `note` from `at` seconds on, `pan` from -1 (left) to 1 (right); `room` is the part
  // of it sent to the reverb. Whatever runs past the end of the mix is dropped.
  void place(const Samples& note, double at, double gain, double pan, double room = 0.25);

  // Dry plus room, faded in and out over a few milliseconds, peak-normalised to
  // `peak` (0 to 1) and dithered to interleaved 16-bit stereo.
  [[nodiscard]] std::vector<int16_t> master(double peak, uint64_t dither_seed) const;

 private:
  std::vector<float> left_, right_;
  std::vector<float> send_left_, send_right_;
};

// A canonical 44.1 kHz, 16-bit stereo WAV file. Throws std::runtime_error when it cannot write.
void writeWav(const std::string& path, const std::vector<int16_t>& interleaved);

}  // namespace jingle
