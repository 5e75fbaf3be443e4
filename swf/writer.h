// Writing swf::Movie as an uncompressed ("FWS") SWF file.
#pragma once

#include "swf/types.h"

namespace swf {

// The whole file, header included; the header's file length is computed.
Bytes writeMovie(const Movie& movie);

}  // namespace swf
