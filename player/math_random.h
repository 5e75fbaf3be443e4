// Math.random. Each player owns a generator and makes it the one Math.random
// draws from while the player works (its constructors, frame scripts and
// handlers), so two players never share numbers and a seed repeats a game.
#pragma once

#include <cstdint>
#include <optional>
#include <random>

#include "player/value.h"

namespace player {

class RandomGenerator {
 public:
  // Seeded with `seed`, or afresh from the system when there is none.
  explicit RandomGenerator(std::optional<std::uint64_t> seed = std::nullopt);

  // At least 0 and less than 1, evenly spread.
  Number next();

  // While a Use lives, Math.random draws from its generator (on this
  // thread); the one before comes back when it ends.
  class Use {
   public:
    explicit Use(RandomGenerator& generator);
    ~Use();
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;

   private:
    RandomGenerator* previous_;
  };

 private:
  std::mt19937_64 engine_;
};

struct Math {
  // From the generator of the player at work. Throws std::logic_error when
  // no player is at work: a fault of ours, not the game's.
  static Number random();
};

}  // namespace player
