/*
 * Implements the synth's building blocks, each keeping its own running state between calls: a
 * pitch conversion, a seeded xorshift noise source, an envelope evaluated at an absolute time, two
 * filters that advance one sample per process call, and a stereo reverb. A filter keeps its
 * default coefficients until setCutoff or set is called. The reverb holds comb and all-pass delay
 * lines for each channel and feeds both channels the same mono input.
 */
#include "dsp.h"

#include <algorithm>
#include <cmath>

namespace jingle {

// Twelve semitones double the frequency; for example note 60 gives 440 × 2^(-9/12) ≈ 261.63 Hz.
double noteHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

uint64_t Rng::next() {
  state_ ^= state_ >> 12;
  state_ ^= state_ << 25;
  state_ ^= state_ >> 27;
  return state_ * 2685821657736338717ULL;
}

// The top 53 bits scaled by 2^-52 span [0, 2), and subtracting one shifts that to [-1, 1).
double Rng::bipolar() { return static_cast<double>(next() >> 11) * 0x1.0p-52 - 1.0; }

double Envelope::at(double t) const {
  if (t < 0.0) {
    return 0.0;
  }
  double level = 0.0;
  if (t < attack) {
    level = t / attack;
  } else {
    level = sustain + (1.0 - sustain) * std::exp(-(t - attack) / decay);
  }
  // After release the level is the envelope's value at release_at, decaying further; min keeps it
  // from ever exceeding the unreleased curve.
  if (t > release_at) {
    const double at_release =
        release_at < attack ? release_at / attack
                            : sustain + (1.0 - sustain) * std::exp(-(release_at - attack) / decay);
    level = std::min(level, at_release * std::exp(-(t - release_at) / release));
  }
  return level;
}

void OnePoleLowpass::setCutoff(double hz) {
  // At 4500 Hz this gives about 1 − e^(−0.641) ≈ 0.47; the default of 1 passes input straight
  // through until a cutoff is set.
  a_ = static_cast<float>(1.0 - std::exp(-2.0 * kPi * hz / kRate));
}

float OnePoleLowpass::process(float x) {
  z_ += a_ * (x - z_);
  return z_;
}

void StateVariableFilter::set(double hz, double q) {
  // The frequency is capped at a sixth of the rate, 7350 Hz, where the coefficient reaches
  // 2·sin(π/6) = 1.
  f_ = static_cast<float>(2.0 * std::sin(kPi * std::min(hz, kRate / 6.0) / kRate));
  damp_ = static_cast<float>(1.0 / q);
}

void StateVariableFilter::process(float x) {
  // The order matters: low uses the previous band, high uses the new low, and band uses the new
  // high.
  low_ += f_ * band_;
  high_ = x - low_ - damp_ * band_;
  band_ += f_ * high_;
}

namespace {
constexpr std::array<size_t, 8> kCombLengths = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<size_t, 4> kAllPassLengths = {556, 441, 341, 225};
constexpr size_t kStereoSpread = 23;
}  // namespace

Reverb::Reverb(double room, double damping)
    : feedback_(static_cast<float>(room)), damping_(static_cast<float>(damping)) {
  for (size_t i = 0; i < kCombLengths.size(); ++i) {
    left_.combs[i].buffer.assign(kCombLengths[i], 0.0f);
    // Right-channel lines are 23 samples longer, so the two channels differ although they get the
    // same input.
    right_.combs[i].buffer.assign(kCombLengths[i] + kStereoSpread, 0.0f);
  }
  for (size_t i = 0; i < kAllPassLengths.size(); ++i) {
    left_.allpasses[i].buffer.assign(kAllPassLengths[i], 0.0f);
    right_.allpasses[i].buffer.assign(kAllPassLengths[i] + kStereoSpread, 0.0f);
  }
}

float Reverb::run(Channel& channel, float input) const {
  float out = 0.0f;
  for (Comb& comb : channel.combs) {
    const float delayed = comb.buffer[comb.pos];
    // store is a one-pole lowpass of the delayed signal, so higher damping darkens each
    // repetition.
    comb.store = delayed * (1.0f - damping_) + comb.store * damping_;
    comb.buffer[comb.pos] = input + comb.store * feedback_;
    comb.pos = (comb.pos + 1) % comb.buffer.size();
    out += delayed;
  }
  for (AllPass& allpass : channel.allpasses) {
    const float delayed = allpass.buffer[allpass.pos];
    allpass.buffer[allpass.pos] = out + delayed * 0.5f;
    allpass.pos = (allpass.pos + 1) % allpass.buffer.size();
    // The all-pass output is the delayed sample minus its input, while the buffer takes the input
    // plus half the delayed sample.
    out = delayed - out;
  }
  return out;
}

void Reverb::process(const std::vector<float>& in_left, const std::vector<float>& in_right,
                     std::vector<float>& out_left, std::vector<float>& out_right) {
  // Outputs are resized to the shorter input, and the two inputs are summed to mono and scaled by
  // 0.015 before entering both channels.
  const size_t n = std::min(in_left.size(), in_right.size());
  out_left.assign(n, 0.0f);
  out_right.assign(n, 0.0f);
  for (size_t i = 0; i < n; ++i) {
    const float input = (in_left[i] + in_right[i]) * 0.015f;
    out_left[i] = run(left_, input);
    out_right[i] = run(right_, input);
  }
}

}  // namespace jingle
