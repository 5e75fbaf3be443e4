// The checks a movie passes before it is played: no sprite that holds
// itself through others, no nesting deeper than the limit, no shape of more
// records than the limit. Each would otherwise cost time or memory without
// end while the movie plays.
#pragma once

#include <stdexcept>

#include "swf/types.h"

namespace player {

// A movie the player will not play; the message names the character.
class MovieRefused : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws MovieRefused for the first fault found, in linear time.
void checkMovieStructure(const swf::Movie& movie);

}  // namespace player
