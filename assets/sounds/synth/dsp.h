// Small signal-processing pieces for the jingle synth: a seeded noise source,
// envelopes, filters and a stereo room reverb.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace jingle {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

// Equal-tempered frequency of a MIDI note number (69 = A4 = 440 Hz).
double noteHz(double midi);

// xorshift64*: the same seed always gives the same noise, so the jingles remake bit for bit.
class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed ? seed : 0x9e3779b97f4a7c15ULL) {}
  uint64_t next();
  // Uniform in [-1, 1).
  double bipolar();

 private:
  uint64_t state_;
};

// Attack, then exponential decay towards a sustain level, then exponential release from
// `release_at` on. Times in seconds.
struct Envelope {
  double attack = 0.005;
  double decay = 0.3;
  double sustain = 0.0;
  double release_at = 1e9;
  double release = 0.1;
  [[nodiscard]] double at(double t) const;
};

class OnePoleLowpass {
 public:
  void setCutoff(double hz);
  float process(float x);

 private:
  float a_ = 1.0f;
  float z_ = 0.0f;
};

// Chamberlin state-variable filter; band-pass and high-pass outputs.
class StateVariableFilter {
 public:
  void set(double hz, double q);
  void process(float x);
  [[nodiscard]] float low() const { return low_; }
  [[nodiscard]] float band() const { return band_; }
  [[nodiscard]] float high() const { return high_; }

 private:
  float f_ = 0.1f;
  float damp_ = 1.0f;
  float low_ = 0.0f;
  float band_ = 0.0f;
  float high_ = 0.0f;
};

// A room: eight damped comb filters in parallel and four all-pass filters in series per
// channel, the right channel's delays a little longer for width.
class Reverb {
 public:
  Reverb(double room, double damping);
  void process(const std::vector<float>& in_left, const std::vector<float>& in_right,
               std::vector<float>& out_left, std::vector<float>& out_right);

 private:
  struct Comb {
    std::vector<float> buffer;
    size_t pos = 0;
    float store = 0.0f;
  };
  struct AllPass {
    std::vector<float> buffer;
    size_t pos = 0;
  };
  struct Channel {
    std::array<Comb, 8> combs;
    std::array<AllPass, 4> allpasses;
  };
  float run(Channel& channel, float input) const;

  float feedback_;
  float damping_;
  Channel left_;
  Channel right_;
};

}  // namespace jingle
