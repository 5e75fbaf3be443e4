// What tools that watch the game see of it (the headless driver's `state`):
// the main timeline's variables, the key's parts and the game's level order.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "player/movie_clip.h"

namespace vortamel_fla {

// The main timeline's variables that hold the game's state, in the order a
// report shows them.
const std::vector<std::string>& watchedFields();

// Instances of the main timeline whose own parts are worth showing: the key,
// with its bow and five segments.
const std::vector<std::string>& watchedParts();

// The level ids of the current game's order; nothing before the game screen
// has drawn one.
std::optional<std::vector<int>> levelOrder(const player::MovieClip& root);

}  // namespace vortamel_fla
