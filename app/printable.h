// Text from a script or a movie, made safe to write to a terminal: control
// characters (C0, DEL, C1) are shown escaped, so that an escape sequence
// cannot reach the terminal and a NUL cannot cut a message short.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace app {

// `text` with \n, \r, \t and \\ written as such, other control characters
// and bytes that are not UTF-8 as \xHH (C1 controls as \u0080 ... \u009f),
// and everything else as it is. Longer text is cut after `most` bytes of
// the input, which "..." then marks.
std::string printable(std::string_view text, std::size_t most = 200);

}  // namespace app
