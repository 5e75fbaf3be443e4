#include "assets/movie/movie_parts.h"

namespace movie {

void addTagline(MovieBuilder& /*movie*/) {}

}  // namespace movie
