/*
 * Opens a window sized to the movie's stage, builds a player bound to it through a shell host, and
 * plays until the window is closed. When no display is found, it prints a hint towards --headless
 * and returns 1 before anything is loaded.
 */
#include "app/window_run.h"

#include <cstdlib>
#include <iostream>

#include "app/out_of_memory.h"
#include "app/sdl_window.h"
#include "app/shell_host.h"
#include "app/shell_loop.h"

namespace app {

int runWindow(MovieFile movie, const player::ClassRegistry& classes,
              std::optional<std::uint64_t> randomSeed) {
  std::unique_ptr<SdlWindow> window;
  try {
    window = std::make_unique<SdlWindow>(std::cerr, player::stageSizeOf(movie.movie.header));
  } catch (const NoDisplayError& error) {
    std::cerr << "vortamel: no display to open a window on (" << error.what()
              << "); to play without one, use --headless\n";
    return 1;
  }
  // For tests of the real window: report the root timeline's frames.
  std::ostream* frameTrace = std::getenv("VORTAMEL_TRACE_FRAMES") != nullptr ? &std::cout : nullptr;
  ShellHost host(*window, std::cerr);
  // The rate is read here because the next step moves movie.movie into the player, after which it
  // must not be used.
  const double rate = tickRate(movie.movie);
  const std::unique_ptr<player::Player> played = during(Work::Loading, [&] {
    return std::make_unique<player::Player>(std::move(movie.movie), movie.length, classes, host,
                                            randomSeed);
  });
  playUntilQuit(*window, *played, rate, frameTrace);
  return 0;
}

}  // namespace app
