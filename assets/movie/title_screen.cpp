#include "assets/movie/movie_parts.h"

namespace movie {

void addTitleScreen(MovieBuilder& /*movie*/) {}

}  // namespace movie
