// Which addresses a tap on a text link may open in the desktop's browser:
// http and https addresses with a host, written in plain printable ASCII.
// Everything else (javascript:, file:, data:, addresses that a shell or the
// browser launcher could read as more than one word) is refused.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace app {

// Why `url` may not be opened, or nothing when it may.
std::optional<std::string> refuseLink(std::string_view url);

}  // namespace app
