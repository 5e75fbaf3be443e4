// Display objects from the library's characters, for the timelines that
// place them: a sprite that the movie's bindings name gets an object of that
// class from the registry.
#pragma once

#include <cstdint>
#include <memory>

#include "player/context.h"
#include "player/movie_clip.h"

namespace player::timeline {

// A display object for the character (a bound class's object for a sprite
// with a class), or null for an id that names nothing placeable.
std::shared_ptr<DisplayObject> instantiate(PlayerContext& ctx, std::uint16_t id);
// The main timeline's object, of the class bound to character 0.
std::shared_ptr<MovieClip> instantiateMain(PlayerContext& ctx);

}  // namespace player::timeline
