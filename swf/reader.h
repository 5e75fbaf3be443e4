// Reading an SWF file into swf::Movie.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

#include "swf/types.h"

namespace swf {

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
// the buffer.
Movie readMovie(std::span<const std::uint8_t> file);

}  // namespace swf
