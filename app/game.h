// What the shell needs of the game it plays, handed in by build/vortamel's
// main: the shell's own layers never name the game's classes.
#pragma once

#include <functional>
#include <optional>
#include <vector>

namespace player {
class ClassRegistry;
class MovieClip;
}  // namespace player

namespace app {

// The level ids of the current game's order, or nothing before there is one.
using LevelOrder = std::function<std::optional<std::vector<int>>(const player::MovieClip& root)>;

struct Game {
  std::function<void(player::ClassRegistry&)> registerClasses;
  LevelOrder levelOrder;
};

}  // namespace app
