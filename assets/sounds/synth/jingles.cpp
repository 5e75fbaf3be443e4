#include "jingles.h"

#include "dsp.h"
#include "instruments.h"
#include "mixdown.h"

namespace jingle {
namespace {

// Note names as MIDI numbers, so the scores read like music.
constexpr double C2 = 36, G2 = 43, C3 = 48, F2 = 41, E3 = 52, F3 = 53, G3 = 55, A3 = 57, B3 = 59,
                 C4 = 60, D4 = 62, E4 = 64, F4 = 65, G4 = 67, A4 = 69, C5 = 72, D5 = 74, E5 = 76,
                 F5 = 77, G5 = 79, B5 = 83, C6 = 84, D6 = 86, E6 = 88, F6 = 89, G6 = 91, B6 = 95,
                 C7 = 96;

void chordOf(Mix& mix, Samples (*voice)(double, double, double),
             std::initializer_list<double> notes, double at, double held, double velocity,
             double gain, double room) {
  double pan = -0.35;
  const double step = notes.size() > 1 ? 0.7 / static_cast<double>(notes.size() - 1) : 0.0;
  for (double note : notes) {
    mix.place(voice(noteHz(note), held, velocity), at, gain, pan, room);
    pan += step;
  }
}

}  // namespace

std::vector<int16_t> logoSting() {
  Mix mix(kSting1Frames);

  // First flight: the four magenta letters rush in and settle at 0.75 s.
  mix.place(swoosh(0.8, 500.0, 5200.0, 11), 0.0, 0.35, -0.5, 0.3);
  const double run1[] = {G5, C6, E6, G6};
  for (int i = 0; i < 4; ++i) {
    mix.place(bell(noteHz(run1[i]), 1.0), 0.08 + 0.15 * i, 0.16, -0.45 + 0.3 * i, 0.35);
  }
  mix.place(mallet(noteHz(C5), 0.8), 0.75, 0.34, -0.15);
  mix.place(mallet(noteHz(G5), 0.8), 0.75, 0.26, 0.2);
  mix.place(bell(noteHz(C7), 1.4), 0.75, 0.12, 0.4, 0.45);
  mix.place(timpani(noteHz(C3), 0.9, 21), 0.75, 0.35, 0.0, 0.2);
  for (double note : {C4, E4, G4}) {
    mix.place(pad(noteHz(note), 1.5, static_cast<uint64_t>(note)), 0.78, 0.05, 0.0, 0.5);
  }

  // Second flight: six dark letters, a run up a G7 chord, landing on C major at 2.37 s.
  mix.place(swoosh(1.05, 400.0, 6500.0, 12), 1.32, 0.3, 0.5, 0.3);
  const double run2[] = {G5, B5, D6, F6, G6, B6};
  for (int i = 0; i < 6; ++i) {
    mix.place(bell(noteHz(run2[i]), 0.9), 1.45 + 0.14 * i, 0.13, 0.5 - 0.2 * i, 0.35);
  }
  mix.place(mallet(noteHz(G4), 0.5), 1.45, 0.2, 0.0);
  mix.place(mallet(noteHz(B3), 0.5), 1.87, 0.2, 0.0);
  for (double note : {C6, E6, G6, C7}) {
    mix.place(bell(noteHz(note), 0.85), 2.37, 0.12, (note - 90.0) / 10.0, 0.5);
  }
  mix.place(mallet(noteHz(C4), 0.8), 2.37, 0.4, -0.1);
  mix.place(mallet(noteHz(C5), 0.8), 2.37, 0.3, 0.1);
  mix.place(timpani(noteHz(C3), 0.83, 22), 2.37, 0.45, 0.0, 0.25);
  mix.place(cymbal(0.83, 23), 2.37, 0.1, 0.3, 0.4);
  for (double note : {C3, G3, E4, C5}) {
    mix.place(pad(noteHz(note), 0.45, static_cast<uint64_t>(note) + 100), 2.37, 0.06, 0.0, 0.6);
  }
  return mix.master(0.89, 1);
}

std::vector<int16_t> logoFanfare() {
  Mix mix(kFanfare2Frames);

  // The arrowheads gather: a growing drum roll under a brass "da-da-da" pickup.
  for (int i = 0; i < 15; ++i) {
    const double swell = 0.08 + 0.3 * i / 14.0;
    mix.place(timpani(noteHz(G2), 0.5, 40 + static_cast<uint64_t>(i)), 0.06 * i + 0.04, swell,
              (i % 2) ? 0.15 : -0.15, 0.2);
  }
  for (double at : {0.48, 0.64, 0.80}) {
    chordOf(mix, brass, {G4, C5}, at, 0.1, 0.55, 0.16, 0.25);
  }

  // They arrive: the first chord, then the climb while the logotype zooms in.
  chordOf(mix, brass, {C4, E4, G4, C5}, 0.96, 0.42, 0.9, 0.17, 0.3);
  mix.place(timpani(noteHz(C3), 0.9, 50), 0.96, 0.5, 0.0, 0.25);
  mix.place(cymbal(1.4, 51), 0.96, 0.09, 0.35, 0.4);
  chordOf(mix, brass, {F3, A3, C4, F5}, 1.44, 0.36, 0.7, 0.15, 0.3);
  mix.place(timpani(noteHz(F2), 0.6, 52), 1.44, 0.4, 0.0, 0.25);
  mix.place(swoosh(1.0, 300.0, 4000.0, 53), 1.54, 0.22, -0.8, 0.3);
  mix.place(swoosh(1.0, 320.0, 4200.0, 54), 1.54, 0.22, 0.8, 0.3);
  chordOf(mix, brass, {G3, B3, D4, G5}, 1.92, 0.2, 0.8, 0.15, 0.3);
  chordOf(mix, brass, {G3, B3, D4, F5}, 2.16, 0.1, 0.7, 0.14, 0.3);
  chordOf(mix, brass, {G3, B3, D4, D5}, 2.28, 0.14, 0.7, 0.14, 0.3);
  for (int i = 0; i < 5; ++i) {
    mix.place(timpani(noteHz(G2), 0.4, 60 + static_cast<uint64_t>(i)), 1.92 + 0.08 * i,
              0.2 + 0.05 * i, 0.0, 0.2);
  }

  // The logotype settles: full chord, crash, sparkle, long ring.
  chordOf(mix, brass, {C3, C4, G4, C5, E5, G5, C6}, 2.54, 1.5, 1.0, 0.13, 0.35);
  mix.place(timpani(noteHz(C3), 1.6, 70), 2.54, 0.6, 0.0, 0.3);
  mix.place(timpani(noteHz(C2), 1.6, 71), 2.54, 0.35, 0.0, 0.3);
  mix.place(cymbal(2.6, 72), 2.54, 0.12, -0.3, 0.5);
  const double sparkle[] = {C6, E6, G6, C7};
  for (int i = 0; i < 4; ++i) {
    mix.place(bell(noteHz(sparkle[i]), 1.6), 2.6 + 0.08 * i, 0.1, -0.5 + 0.33 * i, 0.5);
  }
  for (double note : {C3, G3, C4, E4, G4}) {
    mix.place(pad(noteHz(note), 2.4, static_cast<uint64_t>(note) + 200), 2.54, 0.07, 0.0, 0.6);
  }

  // The arrowheads light up in turn: soft pings, the last fading with the chord.
  mix.place(bell(noteHz(G6), 1.2), 3.58, 0.07, -0.5, 0.6);
  mix.place(bell(noteHz(E6), 1.1), 4.63, 0.06, 0.5, 0.6);
  return mix.master(0.89, 2);
}

}  // namespace jingle
