#include "assets/movie/movie_parts.h"

namespace movie {

void addIntroSounds(MovieBuilder& /*movie*/) {}

}  // namespace movie
