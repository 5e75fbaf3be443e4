/*
 * Starts xdg-open with the address as its single argument through posix_spawnp, which finds the
 * program on PATH and runs it with no shell in between.
 */
#include "app/link_opener.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>  // environ

#include <cstring>
#include <thread>
#include <vector>

namespace app {

std::optional<std::string> openInBrowser(const std::string& url) {
  std::string program = "xdg-open";
  std::string argument = url;
  // These are writable copies because argv takes char*, and the nullptr ends the list.
  std::vector<char*> argv{program.data(), argument.data(), nullptr};
  pid_t child = 0;
  const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv.data(), environ);
  if (error != 0) {
    return "cannot start xdg-open: " + std::string(std::strerror(error));
  }
  // Reap it whenever it ends, without holding up the game.
  std::thread([child] {
    int status = 0;
    waitpid(child, &status, 0);
  }).detach();
  return std::nullopt;
}

}  // namespace app
