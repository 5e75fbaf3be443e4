// Text from a script, a command line or a movie, made safe to write to a
// terminal: control characters (C0, DEL, C1 and the bidirectional ones) are
// shown escaped, so that an escape sequence cannot reach the terminal, a NUL
// cannot cut a message short and the rest of a line is not shown reordered.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace app {

// `text` with \n, \r, \t and \\ written as such, other control characters
// and bytes that are not UTF-8 as \xHH (C1 controls as \u0080 ... \u009f,
// the bidirectional embeddings, overrides and isolates as \u202a ...), and
// everything else as it is. Longer text is cut after `most` bytes of the
// input, which "..." then marks.
std::string printable(std::string_view text, std::size_t most = 200);

// printable(text) between single quotes, as messages quote a name or value.
std::string inQuotes(std::string_view text);

}  // namespace app
