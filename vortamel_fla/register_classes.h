// Binds the game's timeline classes to the names the movie's bindings use.
#pragma once

#include "player/class_registry.h"

namespace vortamel_fla {

// Under the names of vortamel_fla/class_names.h.
void registerClasses(player::ClassRegistry& classes);

// A registry filled once by registerClasses, for runs that play many games.
const player::ClassRegistry& gameClasses();

}  // namespace vortamel_fla
