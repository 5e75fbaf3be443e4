// build/vortamel --headless: the game driven by a script of commands (see
// app/driver_commands.h), with no window and no sound device.
#pragma once

#include "app/game.h"
#include "app/options.h"

namespace app {

// Loads the movie, seeds Math.random when asked, and runs the script (or
// standard input). Returns the process's exit status: 0; 1 when the movie
// cannot be read, or a shot or a state line cannot be written; 2 for a
// script that cannot be read or a bad line in it.
int runHeadless(const Options& options, const Game& game);

}  // namespace app
