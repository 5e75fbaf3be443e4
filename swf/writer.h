// Writing swf::Movie as an uncompressed ("FWS") SWF file.
#pragma once

#include <stdexcept>

#include "swf/types.h"

namespace swf {

// A movie the file cannot hold as given (a value too wide for its field, a
// field the record's version does not store...). The writer refuses rather
// than store something that would read back different.
class WriteError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// The whole file, header included; the header's file length is computed.
Bytes writeMovie(const Movie& movie);

}  // namespace swf
