#include "assets/movie/movie_parts.h"

namespace movie {

void addButtons(MovieBuilder& /*movie*/) {}

}  // namespace movie
