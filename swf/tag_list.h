// Walking a list of tags (the movie's, or a sprite's) header by header.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "swf/bit_reader.h"
#include "swf/bit_writer.h"

namespace swf {

struct TagHeader {
  std::uint16_t code = 0;
  std::size_t offset = 0;  // of the header in the file
  std::size_t length = 0;  // of the body
};

// Reads tags from `in` up to and including End, handing each header and a
// reader over exactly its body to `onTag` (End included). Throws ParseError
// when a header is cut short, a body runs past the end of `in`, End is
// missing, or bytes follow End.
void walkTags(BitReader& in, const std::function<void(const TagHeader&, BitReader&)>& onTag);

// How many tags, End not counted, a walk over `in` meets before End or
// before its first fault, reading no body: to size a list before it is
// filled. Never throws; `in` is left as it was.
std::size_t countTags(BitReader in);

// Writing a body in place: beginTag leaves room for a long header and
// returns where it starts; endTag fills it in once the body is written,
// shrinking it to the short form when the body is under 63 bytes (the long
// form from 63 on).
std::size_t beginTag(BitWriter& out);
void endTag(BitWriter& out, std::size_t headerAt, std::uint16_t code);

}  // namespace swf
