// Seeded smooth noise for textures: the same seed gives the same picture on every machine.
#pragma once

#include <cstdint>

namespace art {

// A hash of a lattice point, uniform in [0, 1).
double latticeValue(int x, int y, uint32_t seed);

// Value noise in [0, 1): lattice values blended with a smooth step; one lattice cell per unit.
double valueNoise(double x, double y, uint32_t seed);

// Fractal sum of `octaves` layers of value noise, each twice as fine and `gain` as strong as
// the one before; in [0, 1).
double fractalNoise(double x, double y, int octaves, double gain, uint32_t seed);

// A small seeded generator for placing things (pores, cracks, grain).
class Scatter {
 public:
  explicit Scatter(uint32_t seed) : state_(seed * 2654435761u + 1u) {}
  // Uniform in [0, 1).
  double next();
  // Uniform in [low, high).
  double between(double low, double high) { return low + (high - low) * next(); }

 private:
  uint32_t state_;
};

}  // namespace art
