// Reading the movie file from disk, with a clear error for a file that is
// missing, unreadable or not a movie.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "swf/types.h"

namespace app {

class MovieFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct MovieFile {
  swf::Movie movie;
  std::uint32_t length = 0;  // of the file, in bytes
};

// Throws MovieFileError whose message names the file and what is wrong
// with it (for a malformed file: the tag and the byte offset). A file
// larger than swf::limits::kFileBytes is refused before it is read.
MovieFile loadMovieFile(const std::string& path);

}  // namespace app
