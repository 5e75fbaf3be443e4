#include "assets/movie/movie_parts.h"

namespace movie {

void addCrossfade(MovieBuilder& /*movie*/) {}

}  // namespace movie
