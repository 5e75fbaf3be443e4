#include "player/math_random.h"

#include <stdexcept>

namespace player {

namespace {

thread_local RandomGenerator* current = nullptr;

}  // namespace

RandomGenerator::RandomGenerator(std::optional<std::uint64_t> seed)
    : engine_(seed ? *seed : std::uint64_t{std::random_device{}()}) {}

Number RandomGenerator::next() {
  // 53 random bits: every value in [0, 1) a double can hold at that spacing.
  return static_cast<Number>(engine_() >> 11) * 0x1.0p-53;
}

RandomGenerator::Use::Use(RandomGenerator& generator) : previous_(current) { current = &generator; }

RandomGenerator::Use::~Use() { current = previous_; }

Number Math::random() {
  if (current == nullptr) {
    throw std::logic_error("Math.random called while no player is at work");
  }
  return current->next();
}

}  // namespace player
