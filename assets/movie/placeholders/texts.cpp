#include "assets/movie/movie_parts.h"

namespace movie {

void addTexts(MovieBuilder& /*movie*/) {}

}  // namespace movie
