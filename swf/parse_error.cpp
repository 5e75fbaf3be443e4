/*
 * Builds the message of a ParseError from the fault, its tag and its byte offset, keeping tag code
 * and offset for callers.
 */
#include "swf/reader.h"
#include "swf/tag_codes.h"

namespace swf {

namespace {

std::string describe(const std::string& what, std::uint16_t tagCode, std::size_t offset) {
  // kNoTag is reported as the movie itself; other codes give their name and number.
  std::string where =
      tagCode == kNoTag ? std::string("movie")
                        : std::string(tagName(tagCode)) + " (tag " + std::to_string(tagCode) + ")";
  return where + " at byte " + std::to_string(offset) + ": " + what;
}

}  // namespace

ParseError::ParseError(const std::string& what, std::uint16_t tagCode, std::size_t offset)
    : std::runtime_error(describe(what, tagCode, offset)), tagCode_(tagCode), offset_(offset) {}

}  // namespace swf
