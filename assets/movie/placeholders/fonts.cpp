#include "assets/movie/movie_parts.h"

namespace movie {

void addFonts(MovieBuilder& /*movie*/) {}

}  // namespace movie
