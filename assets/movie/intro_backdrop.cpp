#include "assets/movie/movie_parts.h"

namespace movie {

void addIntroBackdrop(MovieBuilder& /*movie*/) {}

}  // namespace movie
