#include "assets/movie/movie_parts.h"

namespace movie {

void addIntroLetters(MovieBuilder& /*movie*/) {}

}  // namespace movie
