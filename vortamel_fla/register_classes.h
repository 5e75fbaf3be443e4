// Binds the game's timeline classes to the names the movie's bindings use.
#pragma once

#include <optional>
#include <vector>

#include "player/class_registry.h"
#include "player/movie_clip.h"

namespace vortamel_fla {

// "vortamel_fla.MainTimeline", "vortamel_fla.S_22", ... "vortamel_fla.S_54".
void registerClasses(player::ClassRegistry& classes);

// The level ids of the current game's order, for tools that watch the game;
// nothing before the game screen has drawn one.
std::optional<std::vector<int>> levelOrder(const player::MovieClip& root);

}  // namespace vortamel_fla
