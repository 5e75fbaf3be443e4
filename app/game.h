// What the shell needs of the game it plays, handed in by build/vortamel's
// main: the shell's own layers never name the game's classes or variables.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace player {
class ClassRegistry;
class MovieClip;
}  // namespace player

namespace app {

// The level ids of the current game's order, or nothing before there is one.
using LevelOrder = std::function<std::optional<std::vector<int>>(const player::MovieClip& root)>;

// What the headless driver's `state` shows of the game beyond its display
// list.
struct GameWatch {
  std::vector<std::string> fields;   // variables of the main timeline, in the order shown
  std::vector<std::string> partsOf;  // instances whose own named parts are shown too
  LevelOrder levelOrder;
};

struct Game {
  std::function<void(player::ClassRegistry&)> registerClasses;
  GameWatch watch;
};

}  // namespace app
