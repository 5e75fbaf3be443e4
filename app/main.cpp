// build/vortamel: the game in a window, or headless for tests. This is where
// the shell meets the game's classes.
#include <exception>
#include <iostream>
#include <string_view>
#include <vector>

#include "app/headless.h"
#include "app/movie_file.h"
#include "app/options.h"
#include "app/window_run.h"
#include "player/class_registry.h"
#include "player/script_error.h"
#include "vortamel_fla/register_classes.h"
#include "vortamel_fla/watch.h"

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  app::Options options;
  try {
    options = app::parseOptions(args, app::defaultMoviePath());
  } catch (const app::OptionsError& error) {
    std::cerr << "vortamel: " << error.what() << "\nTry 'vortamel --help' for the options.\n";
    return 2;
  }
  if (options.help) {
    std::cout << app::usage("vortamel");
    return 0;
  }
  const app::Game game{
      vortamel_fla::registerClasses,
      {vortamel_fla::watchedFields(), vortamel_fla::watchedParts(), vortamel_fla::levelOrder}};
  try {
    if (options.headless) {
      // Standard input read through its own buffer, so that a read error
      // (a closed or unreadable input) shows as one and is not taken for
      // the end of the script.
      std::ios::sync_with_stdio(false);
      return app::runHeadless(options, game);  // loads the movie on its own
    }
    app::MovieFile movie = app::loadMovieFile(options.moviePath);
    player::ClassRegistry classes;
    game.registerClasses(classes);
    return app::runWindow(std::move(movie), classes, options.seed);
  } catch (const std::exception& error) {
    // Out of memory met where no stage of the work names it is told as such.
    std::cerr << "vortamel: " << (player::isOutOfMemory(error) ? "out of memory" : error.what())
              << "\n";
    return 1;
  }
}
