// The `state` line of the headless driver: what a test needs to see of the
// game, as one JSON object.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/game.h"

namespace player {
class MovieClip;
}

namespace app {

// A sound the movie started, and the tick it started on.
struct SoundStart {
  std::string name;
  std::uint64_t tick = 0;
};

// {tick, frame, playing, fields, order, objects, texts, sounds}:
// - fields: the variables of the main timeline the game watches, null where
//   NaN or undefined;
// - order: the level ids of the game's order, or null before there is one;
// - objects: each named instance of the root, and of the instances whose
//   parts the game watches, with x and y, and for clips frame and playing;
// - texts: the text of each named text field of the root;
// - sounds: [name, tick] for each sound started.
nlohmann::ordered_json describeGame(player::MovieClip& root, std::uint64_t tick,
                                    const std::vector<SoundStart>& sounds, const GameWatch& watch);

// A Number as JSON: whole numbers as integers, NaN and infinities as null.
nlohmann::ordered_json numberJson(double value);

}  // namespace app
