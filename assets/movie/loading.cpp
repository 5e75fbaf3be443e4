#include "assets/movie/movie_parts.h"

namespace movie {

void addLoading(MovieBuilder& /*movie*/) {}

}  // namespace movie
