// The game's main loop on any shell: tick on schedule, draw what the ticks
// changed, hand the pointer to the player, until the user quits.
#pragma once

#include <ostream>

#include "app/shell.h"
#include "player/player.h"

namespace app {

// Runs until the shell reports a quit. When `frameTrace` is given, each
// change of the root timeline's frame is written to it as "frame N".
void playUntilQuit(Shell& shell, player::Player& player, double framesPerSecond,
                   std::ostream* frameTrace);

// The movie's own rate, or 24 when the file's rate is not a usable one.
double tickRate(const swf::Movie& movie);

}  // namespace app
