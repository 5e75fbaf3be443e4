// Playing the movie in a desktop window.
#pragma once

#include <cstdint>
#include <optional>

#include "app/movie_file.h"
#include "player/class_registry.h"

namespace app {

// Opens the window and plays until it is closed, `randomSeed` seeding the
// game's Math.random. Returns the exit status: 0 once closed, 1 when there is
// no display to open it on.
int runWindow(MovieFile movie, const player::ClassRegistry& classes,
              std::optional<std::uint64_t> randomSeed);

}  // namespace app
