// Opening an address in the desktop's browser.
#pragma once

#include <optional>
#include <string>

namespace app {

// Starts xdg-open with `url` as its one argument, directly, without a shell,
// and does not wait for it. Check the address with refuseLink() first.
// Returns why it could not be started, or nothing.
std::optional<std::string> openInBrowser(const std::string& url);

}  // namespace app
