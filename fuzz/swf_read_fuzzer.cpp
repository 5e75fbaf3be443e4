// libFuzzer target for the movie reader: any input is either refused with
// ParseError or read into a movie that writes out and reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "swf/reader.h"
#include "swf/writer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> file(data, size);
  try {
    swf::listTags(file);  // the dump tool's walk over the same bytes
  } catch (const swf::ParseError&) {
  }
  swf::Movie movie;
  try {
    movie = swf::readMovie(file);
  } catch (const swf::ParseError&) {
    return 0;
  }
  // A movie the reader accepts must be one the writer can store, and what
  // it stores must read back and store again to the same bytes.
  const swf::Bytes first = swf::writeMovie(movie);
  const swf::Bytes second = swf::writeMovie(swf::readMovie(first));
  if (first != second) {
    std::abort();
  }
  return 0;
}
