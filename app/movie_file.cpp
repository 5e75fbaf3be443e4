/*
 * Loads a movie from disk. It checks that the path names an existing regular file no larger than
 * the limit, reads the file whole into one buffer, parses it and checks its structure. Each
 * failure becomes a MovieFileError that names the file. Running out of memory while reading or
 * parsing is reported as OutOfMemory for the reading stage, and during the structure check for the
 * loading stage.
 */
#include "app/movie_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "app/out_of_memory.h"
#include "app/printable.h"
#include "player/movie_structure.h"
#include "swf/limits.h"
#include "swf/reader.h"

namespace app {

MovieFile loadMovieFile(const std::string& path) {
  // The name as messages show it: escaped, so that a terminal acts on none of it.
  const std::string shown = printable(path);
  std::error_code error;
  // The error_code form does not throw. A status that cannot be taken has no existing type, so it
  // is reported as no such file.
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
  // The size is checked before anything is allocated, so an oversized file costs no memory;
  // kFileBytes >> 20 shows the limit in MB.
  if (size > swf::limits::kFileBytes) {
    throw MovieFileError("the movie " + shown + " is too large (" + std::to_string(size) +
                         " bytes, more than the " + std::to_string(swf::limits::kFileBytes >> 20) +
                         " MB a movie may have)");
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    throw MovieFileError("cannot read the movie " + shown + ": " + std::strerror(errno));
  }
  // Read whole at the size it has: no growing copies of a large file.
  std::vector<std::uint8_t> bytes = during(
      Work::Reading, [size] { return std::vector<std::uint8_t>(static_cast<std::size_t>(size)); });
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A read that returns fewer bytes than the size taken above fails here too, not only a bad
  // stream.
  if (in.bad() || static_cast<std::size_t>(in.gcount()) != bytes.size()) {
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
