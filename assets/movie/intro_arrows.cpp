#include "assets/movie/movie_parts.h"

namespace movie {

void addIntroArrows(MovieBuilder& /*movie*/) {}

}  // namespace movie
