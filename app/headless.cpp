#include "app/headless.h"

#include <fstream>
#include <iostream>

#include "app/driver_session.h"
#include "app/movie_file.h"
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
  const bool fromStdin = options.scriptPath.empty() || options.scriptPath == "-";
  if (!fromStdin) {
    file.open(options.scriptPath);
    if (!file) {
      std::cerr << "vortamel: cannot read the script " << options.scriptPath << "\n";
      return kExitFailed;
    }
  }

  player::ClassRegistry classes;
  game.registerClasses(classes);
  DriverSession session(std::move(movie.movie), movie.length, classes, game.watch, std::cerr,
                        options.seed);
  return session.run(fromStdin ? std::cin : file, std::cout);
}

}  // namespace app
