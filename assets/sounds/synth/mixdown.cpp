/*
 * Mix accumulates notes into four equal-length float buffers, dry left and right plus a reverb
 * send for each side, and master turns them into 16-bit PCM. In master the sends go through one
 * Reverb, and the dry-plus-wet sum is edge-faded, compressed, peak-normalised and dithered.
 * writeWav then stores those interleaved samples under a 44-byte RIFF header. Samples placed past
 * the buffers' end are dropped, so the length fixed at construction is the output length.
 */
#include "mixdown.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

#include "dsp.h"

namespace jingle {

Mix::Mix(size_t length_frames)
    : left_(length_frames, 0.0f),
      right_(length_frames, 0.0f),
      send_left_(length_frames, 0.0f),
      send_right_(length_frames, 0.0f) {}

void Mix::place(const Samples& note, double at, double gain, double pan, double room) {
  // Constant-power panning.
  const double angle = (std::clamp(pan, -1.0, 1.0) + 1.0) * kPi / 4.0;
  // Pan −1 to 1 maps to an angle of 0 to π/2; at pan 0 both gains are gain × 0.707, and cos² +
  // sin² = 1 keeps the total power constant.
  const auto gain_left = static_cast<float>(gain * std::cos(angle));
  const auto gain_right = static_cast<float>(gain * std::sin(angle));
  // The send taps the already panned signal, so the reverb keeps the note's position.
  const auto send = static_cast<float>(room);
  // Negative times start at frame zero; fractional frames are truncated.
  const auto start = static_cast<size_t>(std::max(0.0, at) * kRate);
  for (size_t i = 0; i < note.size() && start + i < left_.size(); ++i) {
    const float l = note[i] * gain_left;
    const float r = note[i] * gain_right;
    left_[start + i] += l;
    right_[start + i] += r;
    send_left_[start + i] += l * send;
    send_right_[start + i] += r * send;
  }
}

namespace {

// Gentle bus compression: what rises above a third of the peak is brought down 3:1, so the
// drum strikes do not leave the rest of the jingle quiet.
void compress(std::vector<double>& interleaved, double peak) {
  const double threshold = peak / 3.0;
  // Per-sample smoothing factors for a 3 ms attack and a 150 ms release.
  const double attack = std::exp(-1.0 / (0.003 * kRate));
  const double release = std::exp(-1.0 / (0.15 * kRate));
  double follower = 0.0;
  for (size_t i = 0; i + 1 < interleaved.size(); i += 2) {
    // Both channels of a frame share one level and one gain, so the stereo image does not shift.
    const double level = std::max(std::abs(interleaved[i]), std::abs(interleaved[i + 1]));
    const double coefficient = level > follower ? attack : release;
    follower = coefficient * follower + (1.0 - coefficient) * level;
    if (follower > threshold) {
      // Above the threshold the output rises a third as fast: a follower at 3× the threshold gets
      // gain 3^(−2/3) ≈ 0.48, ending at about 1.44× the threshold.
      const double gain = std::pow(follower / threshold, 1.0 / 3.0 - 1.0);
      interleaved[i] *= gain;
      interleaved[i + 1] *= gain;
    }
  }
}

}  // namespace

std::vector<int16_t> Mix::master(double peak, uint64_t dither_seed) const {
  Reverb room(0.86, 0.25);
  std::vector<float> wet_left;
  std::vector<float> wet_right;
  // The sends have the mix length, so the wet buffers do too and can be indexed alongside the dry
  // ones.
  room.process(send_left_, send_right_, wet_left, wet_right);

  const size_t n = left_.size();
  std::vector<double> out(2 * n);
  const double fade_in = 0.002 * kRate;
  const double fade_out = 0.08 * kRate;
  // Starting above zero keeps the later division finite for a silent mix.
  double loudest = 1e-9;
  for (size_t i = 0; i < n; ++i) {
    // Ramps up over the first 88.2 frames and down to zero at the last frame over 3528 frames.
    const double edge = std::min(
        {1.0, static_cast<double>(i) / fade_in, static_cast<double>(n - 1 - i) / fade_out});
    out[2 * i] = (left_[i] + wet_left[i]) * edge;
    out[2 * i + 1] = (right_[i] + wet_right[i]) * edge;
    loudest = std::max({loudest, std::abs(out[2 * i]), std::abs(out[2 * i + 1])});
  }
  compress(out, loudest);
  // Measured again because compression lowered the peaks.
  loudest = 1e-9;
  for (double value : out) {
    loudest = std::max(loudest, std::abs(value));
  }
  Rng dither(dither_seed);
  std::vector<int16_t> pcm(out.size());
  // Maps the loudest sample to peak × 32767, about 29163 for peak 0.89.
  const double scale = peak * 32767.0 / loudest;
  for (size_t i = 0; i < out.size(); ++i) {
    // Triangular dither of one step keeps quiet tails from turning into buzz.
    const double tpdf = 0.5 * (dither.bipolar() + dither.bipolar());
    // Rounds after adding dither; the clamp holds any value that dither or a peak near 1 pushes
    // beyond the 16-bit range.
    const double value = std::round(out[i] * scale + tpdf);
    pcm[i] = static_cast<int16_t>(std::clamp(value, -32768.0, 32767.0));
  }
  return pcm;
}

namespace {

void put(std::ofstream& file, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) {
    // Least significant byte first, as RIFF is little-endian.
    file.put(static_cast<char>((value >> (8 * i)) & 0xff));
  }
}

}  // namespace

void writeWav(const std::string& path, const std::vector<int16_t>& interleaved) {
  std::ofstream file(path, std::ios::binary);
  if (!file) {
    throw std::runtime_error("cannot write " + path);
  }
  // Two bytes per sample; the RIFF size counts the 36 header bytes after it plus the data.
  const auto data_bytes = static_cast<uint32_t>(interleaved.size() * 2);
  file.write("RIFF", 4);
  put(file, 36 + data_bytes, 4);
  file.write("WAVEfmt ", 8);
  put(file, 16, 4);
  put(file, 1, 2);  // PCM
  put(file, 2, 2);  // stereo
  put(file, kRate, 4);
  // Byte rate is rate × 4 bytes per stereo frame; the next two fields are that 4-byte block
  // alignment and 16 bits per sample.
  put(file, kRate * 4, 4);
  put(file, 4, 2);
  put(file, 16, 2);
  file.write("data", 4);
  put(file, data_bytes, 4);
  for (int16_t sample : interleaved) {
    put(file, static_cast<uint16_t>(sample), 2);
  }
  // One check after all writes catches a failure anywhere along the way, since a failed stream
  // stays failed.
  if (!file) {
    throw std::runtime_error("failed writing " + path);
  }
}

}  // namespace jingle
