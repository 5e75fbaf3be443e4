// Binds the game's timeline classes to the names the movie's bindings use.
#pragma once

#include "player/class_registry.h"

namespace vortamel_fla {

// "vortamel_fla.MainTimeline", "vortamel_fla.S_22", ... "vortamel_fla.S_54".
void registerClasses(player::ClassRegistry& classes);

}  // namespace vortamel_fla
