// Reading an SWF file into swf::Movie.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "swf/record_budget.h"
#include "swf/types.h"

namespace swf {

// The tag code a ParseError carries when the fault lies outside any tag body
// (the file header, a tag header, a missing End tag).
inline constexpr std::uint16_t kNoTag = 0xFFFF;

// A file the reader refuses: what was wrong, in which tag, at which byte.
class ParseError : public std::runtime_error {
 public:
  ParseError(const std::string& what, std::uint16_t tagCode, std::size_t offset);
  [[nodiscard]] std::uint16_t tagCode() const { return tagCode_; }
  [[nodiscard]] std::size_t offset() const { return offset_; }

 private:
  std::uint16_t tagCode_;
  std::size_t offset_;
};

// Reads an uncompressed ("FWS") movie. Throws ParseError, never reads past
// the buffer; refuses a file larger than limits::kFileBytes, or one whose
// records would take more than the budget (limits::kDecodedBytes unless
// given), before their memory is taken.
Movie readMovie(std::span<const std::uint8_t> file);
Movie readMovie(std::span<const std::uint8_t> file, RecordBudget& budget);

// Reads the movie one top-level tag at a time, handing each to `each` and
// keeping none, for tools that need not hold a whole movie at once; gives
// the header. Throws ParseError as readMovie does, under the same limits
// (each tag counted as if kept), once the tags before the fault have been
// handed on.
Header readMovieTags(std::span<const std::uint8_t> file, const std::function<void(Tag&&)>& each);

// Where one tag lies in a file: for tools that show sizes as stored.
struct TagExtent {
  std::uint16_t code = 0;
  std::size_t offset = 0;           // of the tag header
  std::size_t bodyLength = 0;       // as the header says
  std::vector<TagExtent> children;  // a sprite's own tags, End included
};

// The tags of a file as stored, End included, without decoding their
// bodies (sprites excepted). Throws ParseError as readMovie does, under
// the same limits.
std::vector<TagExtent> listTags(std::span<const std::uint8_t> file);

}  // namespace swf
