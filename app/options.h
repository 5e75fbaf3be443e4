// The command line of build/vortamel.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace app {

struct Options {
  bool headless = false;
  std::optional<std::uint64_t> seed;  // seeds Math.random so that a game repeats
  std::string moviePath;              // the movie to play
  std::string scriptPath;             // headless commands; empty (or "-"): standard input
  bool help = false;
};

// A command line that cannot be run; the message says what is wrong.
class OptionsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Parses the arguments after the program's name. `defaultMovie` is the
// movie used when --movie is not given. Throws OptionsError.
Options parseOptions(std::span<const std::string_view> args, const std::string& defaultMovie);

// The --help text.
std::string usage(std::string_view program);

// vortamel.swf in the folder of the running executable (from
// /proc/self/exe), or "vortamel.swf" when that cannot be read.
std::string defaultMoviePath();

}  // namespace app
