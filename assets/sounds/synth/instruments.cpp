/*
 * Renders single notes into mono Samples buffers at 44.1 kHz; frames truncates a duration to whole
 * frames and seconds maps an index back to time. Each voice combines an Envelope with FM, additive
 * sines or filtered noise from dsp.h. Voices taking a seed draw all noise and random phases from
 * their own Rng in a fixed order, so one seed always renders identical samples. Buffers come
 * zero-filled from the Samples constructor, which the additive pad relies on.
 */
#include "instruments.h"

#include <algorithm>
#include <cmath>

#include "dsp.h"

namespace jingle {
namespace {

// Truncates, so 0.8 s gives 35280 frames and any fraction of a frame is dropped.
size_t frames(double seconds) { return static_cast<size_t>(seconds * kRate); }

double seconds(size_t frame) { return static_cast<double>(frame) / kRate; }

}  // namespace

Samples bell(double hz, double length) {
  Samples out(frames(length));
  // Sustain stays at its default of zero, so the tone decays fully with a 0.9 s time constant;
  // release starts 0.25 s before the end.
  const Envelope amp{.attack = 0.002, .decay = 0.9, .release_at = length - 0.25, .release = 0.08};
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = seconds(i);
    // The modulation index starts at 2.2 and falls with a 0.25 s time constant, so the inharmonic
    // sidebands from the 3.5× modulator fade before the fundamental.
    const double index = 2.2 * std::exp(-t / 0.25);
    const double mod = std::sin(2 * kPi * hz * 3.5 * t);
    const double body = std::sin(2 * kPi * hz * t + index * mod);
    const double ping = 0.25 * std::sin(2 * kPi * hz * 2.0 * t) * std::exp(-t / 0.3);
    out[i] = static_cast<float>((body + ping) * amp.at(t));
  }
  return out;
}

Samples mallet(double hz, double length) {
  Samples out(frames(length));
  const Envelope amp{.attack = 0.003, .decay = 0.32, .release_at = length - 0.1, .release = 0.04};
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = seconds(i);
    // The index drops within about 30 ms, leaving the knock at the start and a nearly pure tone
    // after.
    const double index = 1.6 * std::exp(-t / 0.03);
    const double body = std::sin(2 * kPi * hz * t + index * std::sin(2 * kPi * hz * 4.0 * t)) +
                        0.3 * std::sin(2 * kPi * hz * 3.93 * t) * std::exp(-t / 0.06);
    out[i] = static_cast<float>(body * amp.at(t));
  }
  return out;
}

Samples brass(double hz, double held, double velocity) {
  const double tail = 0.35;
  // The buffer covers the held time plus a 0.35 s tail for the release.
  Samples out(frames(held + tail));
  const Envelope amp{
      .attack = 0.045, .decay = 0.25, .sustain = 0.72, .release_at = held, .release = 0.09};
  OnePoleLowpass tone;
  // Louder notes open the filter: velocity 0.9 gives 2400 + 3780 = 6180 Hz.
  tone.setCutoff(2400.0 + 4200.0 * velocity);
  double phase_a = 0.0;
  double phase_b = 0.0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = seconds(i);
    const double level = amp.at(t);
    const double vibrato =
        1.0 + 0.004 * std::sin(2 * kPi * 5.3 * t) * std::clamp((t - 0.25) / 0.3, 0.0, 1.0);
    // Phase is accumulated per sample rather than computed from t, since the frequency changes
    // with vibrato and a direct product of frequency and time would jump.
    phase_a += 2 * kPi * hz * vibrato / kRate;
    phase_b += 2 * kPi * hz * 1.0025 * vibrato / kRate;
    // The index follows the envelope, so the tone brightens with loudness and darkens in the
    // release.
    const double index = (0.8 + 3.4 * velocity) * level;
    const double voice_a = std::sin(phase_a + index * std::sin(phase_a));
    const double voice_b = std::sin(phase_b + index * std::sin(phase_b));
    out[i] = tone.process(static_cast<float>(0.5 * (voice_a + voice_b) * level));
  }
  return out;
}

Samples pad(double hz, double held, uint64_t seed) {
  const double tail = 0.6;
  Samples out(frames(held + tail));
  Rng rng(seed);
  const Envelope amp{
      .attack = 0.35, .decay = 1.0, .sustain = 0.85, .release_at = held, .release = 0.25};
  const double detune[3] = {-0.006, 0.0, 0.0055};
  for (double spread : detune) {
    const double voice_hz = hz * (1.0 + spread);
    // Partials stop below 6000 Hz; for a 261.63 Hz voice that is n = 1 to 22.
    for (int n = 1; voice_hz * n < 6000.0; ++n) {
      const double partial_hz = voice_hz * n;
      // A second-order rolloff at 1400 Hz; with 1/n and the split among three voices, a 2800 Hz
      // partial at n = 10 gets 0.2 / 10 / 3 ≈ 0.0067.
      const double rolloff = 1.0 / (1.0 + std::pow(partial_hz / 1400.0, 2.0));
      const double gain = rolloff / n / 3.0;
      // Each partial takes a random start phase in [-π, π).
      const double start = kPi * rng.bipolar();
      for (size_t i = 0; i < out.size(); ++i) {
        out[i] += static_cast<float>(gain * std::sin(2 * kPi * partial_hz * seconds(i) + start));
      }
    }
  }
  for (size_t i = 0; i < out.size(); ++i) {
    // The envelope is applied once, over the summed voices.
    out[i] *= static_cast<float>(amp.at(seconds(i)));
  }
  return out;
}

Samples timpani(double hz, double length, uint64_t seed) {
  Samples out(frames(length));
  Rng rng(seed);
  StateVariableFilter thud;
  thud.set(hz * 3.0, 1.2);
  double phase = 0.0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = seconds(i);
    // Pitch starts 50 % high and glides down to hz over a few 25 ms time constants.
    const double glide = hz * (1.0 + 0.5 * std::exp(-t / 0.025));
    phase += 2 * kPi * glide / kRate;
    const double body = std::sin(phase) + 0.45 * std::sin(1.5 * phase) * std::exp(-t / 0.35) +
                        0.25 * std::sin(1.99 * phase) * std::exp(-t / 0.25);
    thud.process(static_cast<float>(rng.bipolar()));
    // Band-passed noise around three times the pitch, gone after some 20 ms, makes the strike.
    const double strike = 0.8 * thud.band() * std::exp(-t / 0.02);
    // Linear fade over the last 0.1 s that reaches zero at length.
    const double fade = std::min(1.0, (length - t) / 0.1);
    out[i] = static_cast<float>((body * std::exp(-t / 0.55) + strike) * fade);
  }
  return out;
}

Samples cymbal(double length, uint64_t seed) {
  Samples out(frames(length));
  Rng rng(seed);
  const double partials[6] = {205.3, 304.4, 369.6, 522.7, 540.0, 800.0};
  StateVariableFilter bright;
  bright.set(7000.0, 0.9);
  StateVariableFilter hiss;
  hiss.set(6500.0, 0.8);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = seconds(i);
    double metal = 0.0;
    for (double p : partials) {
      // Each partial is a square wave made from the sign of a sine, at 1.7 times its listed
      // frequency.
      metal += std::sin(2 * kPi * p * 1.7 * t) > 0.0 ? 1.0 : -1.0;
    }
    bright.process(static_cast<float>(metal / 6.0));
    hiss.process(static_cast<float>(rng.bipolar()));
    const double fade = std::min(1.0, (length - t) / 0.2);
    // 2 ms linear attack, 0.7 s exponential decay and a 0.2 s end fade.
    const double level = std::exp(-t / 0.7) * std::min(1.0, t / 0.002) * fade;
    out[i] = static_cast<float>((0.6 * bright.high() + 0.6 * hiss.band()) * level);
  }
  return out;
}

Samples swoosh(double length, double from_hz, double to_hz, uint64_t seed) {
  Samples out(frames(length));
  Rng rng(seed);
  StateVariableFilter filter;
  for (size_t i = 0; i < out.size(); ++i) {
    // u runs from 0 up to just below 1 across the buffer.
    const double u = static_cast<double>(i) / static_cast<double>(out.size());
    // Exponential sweep: at u = 0.5 a 500 to 5200 Hz swoosh sits at √(500·5200) ≈ 1612 Hz; set
    // caps anything above 7350 Hz.
    filter.set(from_hz * std::pow(to_hz / from_hz, u), 2.5);
    filter.process(static_cast<float>(rng.bipolar()));
    // Rises from silence, peaks where u^0.7 = 0.5 (u ≈ 0.37) and falls back toward zero at the
    // end.
    const double level = std::pow(std::sin(kPi * std::pow(u, 0.7)), 2.0);
    out[i] = static_cast<float>(filter.band() * level);
  }
  return out;
}

}  // namespace jingle
