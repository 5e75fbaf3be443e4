/*
 * Deterministic 2D noise and random numbers, so the same seed gives the same output. latticeValue
 * hashes integer grid points to [0, 1). valueNoise blends the four corners of the cell around a
 * point. fractalNoise sums valueNoise layers at doubling frequency. Scatter is a separate 32-bit
 * xorshift generator.
 */
#include "noise.h"

#include <cmath>

namespace art {

double latticeValue(int x, int y, uint32_t seed) {
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
               seed * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  h ^= h >> 16;
  // Dividing by 2^32 maps the full 32-bit hash range onto [0, 1).
  return static_cast<double>(h) / 4294967296.0;
}

double valueNoise(double x, double y, uint32_t seed) {
  const double fx = std::floor(x);
  const double fy = std::floor(y);
  const int ix = static_cast<int>(fx);
  const int iy = static_cast<int>(fy);
  // The fractional position inside the cell is always in [0, 1), negative inputs included, because
  // floor rounds down.
  const double tx = x - fx;
  const double ty = y - fy;
  // The smoothstep 3t²-2t³ has zero slope at both cell edges, so neighbouring cells join without
  // creases. For example, tx = 0.25 gives sx = 0.15625.
  const double sx = tx * tx * (3.0 - 2.0 * tx);
  const double sy = ty * ty * (3.0 - 2.0 * ty);
  const double top = latticeValue(ix, iy, seed) +
                     sx * (latticeValue(ix + 1, iy, seed) - latticeValue(ix, iy, seed));
  const double bottom = latticeValue(ix, iy + 1, seed) +
                        sx * (latticeValue(ix + 1, iy + 1, seed) - latticeValue(ix, iy + 1, seed));
  return top + sy * (bottom - top);
}

double fractalNoise(double x, double y, int octaves, double gain, uint32_t seed) {
  double sum = 0.0;
  double weight = 1.0;
  double total = 0.0;
  for (int i = 0; i < octaves; ++i) {
    // Each octave offsets the seed, so layers are not scaled copies of one another.
    sum += weight * valueNoise(x, y, seed + static_cast<uint32_t>(i) * 1013u);
    total += weight;
    weight *= gain;
    x *= 2.0;
    y *= 2.0;
  }
  // Dividing by the summed weights keeps the result in [0, 1). For example, gain 0.5 over 3
  // octaves gives weights 1, 0.5 and 0.25, with a total of 1.75.
  return sum / total;
}

double Scatter::next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<double>(state_) / 4294967296.0;
}

}  // namespace art
