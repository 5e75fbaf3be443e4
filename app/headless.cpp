/*
 * Sets up and runs a headless game: loads the movie, opens the script or falls back to standard
 * input, registers the game's classes, then lets a DriverSession read the script and returns its
 * status. A failure before the session starts prints one "vortamel:" line to standard error and
 * returns at once.
 */
#include "app/headless.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <iostream>

#include "app/driver_session.h"
#include "app/movie_file.h"
#include "app/printable.h"
#include "player/class_registry.h"

namespace app {

int runHeadless(const Options& options, const Game& game) {
  MovieFile movie;
  try {
    movie = loadMovieFile(options.moviePath);
  } catch (const MovieFileError& error) {
    std::cerr << "vortamel: " << error.what() << "\n";
    return kExitFailed;
  }

  std::ifstream file;
  // An empty path or "-" means the script is read from standard input.
  const bool fromStdin = options.scriptPath.empty() || options.scriptPath == "-";
  if (!fromStdin) {
    // Cleared so the reason printed belongs to this open and not an earlier call.
    errno = 0;
    file.open(options.scriptPath);
    if (!file) {
      const int reason = errno;
      std::cerr << "vortamel: cannot read the script " << printable(options.scriptPath)
                << (reason != 0 ? std::string(": ") + std::strerror(reason) : std::string())
                << "\n";
      return kExitBadScript;
    }
  }
  // A reader that goes away leaves the state lines unwritten, which the run
  // reports, rather than ending the process without a word.
  std::signal(SIGPIPE, SIG_IGN);

  // Declared before session, so the registry outlives it.
  player::ClassRegistry classes;
  game.registerClasses(classes);
  DriverSession session(std::move(movie.movie), movie.length, classes, game.watch, std::cerr,
                        options.seed);
  return session.run(fromStdin ? std::cin : file, std::cout);
}

}  // namespace app
