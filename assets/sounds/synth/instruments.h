// The jingles' instruments, each a small additive or FM voice that renders one note into a
// mono buffer at 44.1 kHz. Durations in seconds; the buffer also holds the note's tail.
#pragma once

#include <cstdint>
#include <vector>

namespace jingle {

using Samples = std::vector<float>;

// Glockenspiel-like FM bell: a bright strike with an inharmonic shimmer that fades first.
Samples bell(double hz, double length);
// Wooden mallet: a short knock with a warm decaying tone.
Samples mallet(double hz, double length);
// Brass: FM whose brightness follows the loudness, two slightly detuned voices, late vibrato.
Samples brass(double hz, double held, double velocity);
// A soft string pad of detuned harmonic-rich voices, slow to rise.
Samples pad(double hz, double held, uint64_t seed);
// A kettle drum: a falling pitch strike and a ringing body.
Samples timpani(double hz, double length, uint64_t seed);
// A crash cymbal made of metallic square partials and hissing noise.
Samples cymbal(double length, uint64_t seed);
// Air rushing past: noise through a band-pass filter sweeping from `from_hz` to `to_hz`.
Samples swoosh(double length, double from_hz, double to_hz, uint64_t seed);

}  // namespace jingle
