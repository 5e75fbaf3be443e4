// The headless driver's command language, one command a line:
//   tick [N]        N frame ticks (default 1)
//   move X Y        pointer moves to stage pixels (X, Y)
//   down X Y        pointer moves there and presses
//   up X Y          pointer moves there and releases
//   tap X Y         move, down and up there, no tick in between
//   state           one line of JSON describing the game
//   shot FILE [S]   a PNG of the stage at scale S (default 1)
//   quit            stop reading
// Blank lines and lines whose first non-blank character is '#' are skipped.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

namespace app {

struct TickCommand {
  std::uint64_t count = 1;
  bool operator==(const TickCommand&) const = default;
};

enum class PointerAction : std::uint8_t { Move, Down, Up, Tap };

struct PointerCommand {
  PointerAction action = PointerAction::Move;
  double x = 0, y = 0;
  bool operator==(const PointerCommand&) const = default;
};

struct StateCommand {
  bool operator==(const StateCommand&) const = default;
};

struct ShotCommand {
  std::string file;
  double scale = 1;
  bool operator==(const ShotCommand&) const = default;
};

struct QuitCommand {
  bool operator==(const QuitCommand&) const = default;
};

using Command = std::variant<TickCommand, PointerCommand, StateCommand, ShotCommand, QuitCommand>;

// A line the driver cannot understand; the message says why (the caller
// adds the line number).
class CommandError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Most ticks one command may ask for, and the largest shot scale: enough for
// any test, small enough that a typo cannot hang the driver or exhaust memory.
inline constexpr std::uint64_t kMaxTicksPerCommand = 100'000'000;
inline constexpr double kMaxShotScale = 16;

// The command on `line`, or nothing for a blank or comment line.
// Throws CommandError for an unknown command or a bad argument.
std::optional<Command> parseCommand(std::string_view line);

}  // namespace app
