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

// Game-state fields of the main timeline, reported by name.
inline const std::vector<std::string> kReportedFields{
    "abiertos", "intentos", "usadas", "filas",    "clave1",          "clave2",
    "clave3",   "clave4",   "clave5", "posicion", "controlapertura", "boxName"};

// {tick, frame, playing, fields, order, objects, texts, sounds}:
// - fields: the reported fields, null where NaN or undefined;
// - order: the level ids of the game's order, or null before the game screen;
// - objects: each named instance of the root, and of the key (llavemango,
//   llave1 to llave5), with x and y, and for clips frame and playing;
// - texts: the text of each named text field of the root;
// - sounds: [name, tick] for each sound started.
nlohmann::ordered_json describeGame(player::MovieClip& root, std::uint64_t tick,
                                    const std::vector<SoundStart>& sounds,
                                    const LevelOrder& levelOrder);

// A Number as JSON: whole numbers as integers, NaN and infinities as null.
nlohmann::ordered_json numberJson(double value);

}  // namespace app
