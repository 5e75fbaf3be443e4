// Math.random: one generator for the whole process. Seeded afresh on first
// use unless Math::seed() fixed it; the same seed gives the same numbers.
#pragma once

#include <cstdint>

#include "player/value.h"

namespace player {

struct Math {
  // At least 0 and less than 1, evenly spread.
  static Number random();
  static void seed(std::uint64_t seed);
};

}  // namespace player
