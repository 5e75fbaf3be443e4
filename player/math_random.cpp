#include "player/math_random.h"

#include <random>

namespace player {

namespace {

std::mt19937_64& generator() {
  static std::mt19937_64 g{std::random_device{}()};
  return g;
}

}  // namespace

Number Math::random() {
  // 53 random bits: every value in [0, 1) a double can hold at that spacing.
  return static_cast<Number>(generator()() >> 11) * 0x1.0p-53;
}

void Math::seed(std::uint64_t seed) { generator().seed(seed); }

}  // namespace player
