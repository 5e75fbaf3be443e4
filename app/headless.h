// build/vortamel --headless: the game driven by a script of commands (see
// app/driver_commands.h), with no window and no sound device.
#pragma once

#include "app/game.h"
#include "app/options.h"

namespace app {

// Loads the movie, seeds Math.random when asked, and runs the script (or
// standard input). Returns the process's exit status: 0, 1 when the movie,
// the script or a shot cannot be read or written, 2 for a bad script line.
int runHeadless(const Options& options, const Game& game);

}  // namespace app
