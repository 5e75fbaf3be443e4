#include "app/movie_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "app/out_of_memory.h"
#include "app/printable.h"
#include "player/movie_structure.h"
#include "swf/reader.h"

namespace app {

MovieFile loadMovieFile(const std::string& path) {
  // The name as messages show it: escaped, so that a terminal acts on none of it.
  const std::string shown = printable(path);
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  if (!std::filesystem::exists(status)) {
    throw MovieFileError("cannot read the movie " + shown + ": no such file");
  }
  if (!std::filesystem::is_regular_file(status)) {
    throw MovieFileError("cannot read the movie " + shown + ": not a regular file");
  }
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) {
    throw MovieFileError("cannot read the movie " + shown + ": " + error.message());
  }
  if (size > kMaxMovieBytes) {
    throw MovieFileError("the movie " + shown + " is too large (" + std::to_string(size) +
                         " bytes)");
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    throw MovieFileError("cannot read the movie " + shown + ": " + std::strerror(errno));
  }
  const std::vector<std::uint8_t> bytes = during(Work::Reading, [&in] {
    return std::vector<std::uint8_t>{std::istreambuf_iterator<char>(in),
                                     std::istreambuf_iterator<char>()};
  });
  if (in.bad()) {
    throw MovieFileError("cannot read the movie " + shown + ": read error");
  }
  try {
    MovieFile file{during(Work::Reading, [&bytes] { return swf::readMovie(bytes); }),
                   static_cast<std::uint32_t>(bytes.size())};
    during(Work::Loading, [&file] { player::checkMovieStructure(file.movie); });
    return file;
  } catch (const swf::ParseError& parseError) {
    throw MovieFileError(shown + " is not a movie this player can play: " + parseError.what());
  } catch (const player::MovieRefused& refused) {
    throw MovieFileError(shown + " is not a movie this player can play: " + refused.what());
  }
}

}  // namespace app
