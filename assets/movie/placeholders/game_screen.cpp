#include "assets/movie/movie_parts.h"

namespace movie {

void addGameScreen(MovieBuilder& /*movie*/) {}

}  // namespace movie
