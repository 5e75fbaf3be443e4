/*
 * Turns one script line into a Command. splitWords cuts the line at blanks, the first word picks
 * the command, expectArgs checks how many words follow, and parseNumber or parseCount read them.
 * Each failure leaves as a CommandError whose text gives the usage or quotes the bad word. A line
 * with no words, or whose first word starts with '#', yields nothing. No state is kept between
 * calls.
 */
#include "app/driver_commands.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "app/printable.h"

namespace app {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Words are runs of non-blank characters, and trailing blanks end the loop without pushing an
// empty word. For example, " tap  10 20 " gives "tap", "10", "20". The views point into line, so
// they are valid only while the caller's text lives.
std::vector<std::string_view> splitWords(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && isBlank(line[i])) {
      ++i;
    }
    std::size_t start = i;
    while (i < line.size() && !isBlank(line[i])) {
      ++i;
    }
    if (i > start) {
      words.push_back(line.substr(start, i - start));
    }
  }
  return words;
}

// A finite decimal number, the whole word and nothing else.
double parseNumber(std::string_view word, std::string_view what) {
  double value = 0;
  const char* end = word.data() + word.size();
  // chars_format::fixed takes no exponent, so "1e3" stops at 'e' and fails the ptr check. "inf"
  // and "nan" parse but fail isfinite. A leading '-' is accepted here; any range check is left to
  // the caller.
  auto [ptr, ec] = std::from_chars(word.data(), end, value, std::chars_format::fixed);
  if (ec != std::errc() || ptr != end || !std::isfinite(value)) {
    throw CommandError(std::string(what) + " must be a number, not " + inQuotes(word));
  }
  return value;
}

std::uint64_t parseCount(std::string_view word) {
  std::uint64_t value = 0;
  const char* end = word.data() + word.size();
  // For an unsigned type, from_chars refuses a sign, so "-1" and "+1" fail. A value past uint64
  // sets ec, and the upper bound caps one command at kMaxTicksPerCommand ticks.
  auto [ptr, ec] = std::from_chars(word.data(), end, value);
  if (ec != std::errc() || ptr != end || value > kMaxTicksPerCommand) {
    throw CommandError("tick count must be a whole number from 0 to " +
                       std::to_string(kMaxTicksPerCommand) + ", not " + inQuotes(word));
  }
  return value;
}

void expectArgs(std::string_view name, const std::vector<std::string_view>& words,
                std::size_t least, std::size_t most, std::string_view usage) {
  // words is never empty here, because parseCommand returns before any call on an empty line, so
  // size() - 1 cannot wrap. For example, "tick 5 6" gives 2 args, above the most of 1, and the
  // message ends "(got 2 arguments to tick)".
  std::size_t args = words.size() - 1;
  if (args < least || args > most) {
    throw CommandError("usage: " + std::string(usage) + " (got " + std::to_string(args) +
                       " argument" + (args == 1 ? "" : "s") + " to " + std::string(name) + ")");
  }
}

PointerCommand pointer(PointerAction action, const std::vector<std::string_view>& words) {
  // Called only after expectArgs has required exactly two arguments, so words[1] and words[2]
  // exist.
  return {action, parseNumber(words[1], "X"), parseNumber(words[2], "Y")};
}

}  // namespace

std::optional<Command> parseCommand(std::string_view line) {
  std::vector<std::string_view> words = splitWords(line);
  // front() is safe because splitWords never yields an empty word. '#' must begin the first word,
  // so "tick # note" is not a comment and fails on its argument.
  if (words.empty() || words[0].front() == '#') {
    return std::nullopt;
  }

  std::string_view name = words[0];
  if (name == "tick") {
    expectArgs(name, words, 0, 1, "tick [N]");
    // A missing count means one tick; "tick 0" is allowed and gives a count of zero.
    return TickCommand{words.size() == 2 ? parseCount(words[1]) : 1};
  }
  static constexpr std::pair<std::string_view, PointerAction> kPointer[] = {
      {"move", PointerAction::Move},
      {"down", PointerAction::Down},
      {"up", PointerAction::Up},
      {"tap", PointerAction::Tap}};
  for (const auto& [word, action] : kPointer) {
    if (name == word) {
      // Every pointer command takes exactly X and Y; they differ only in the action carried.
      expectArgs(name, words, 2, 2, std::string(word) + " X Y");
      return pointer(action, words);
    }
  }
  if (name == "state") {
    expectArgs(name, words, 0, 0, "state");
    return StateCommand{};
  }
  if (name == "shot") {
    expectArgs(name, words, 1, 2, "shot FILE [SCALE]");
    // The system would take a name only up to a NUL, and write another file.
    if (words[1].find('\0') != std::string_view::npos) {
      throw CommandError("FILE must be a name without a NUL, not " + inQuotes(words[1]));
    }
    ShotCommand shot{std::string(words[1]), 1};
    if (words.size() == 3) {
      // scale keeps its default of 1 when no SCALE word is given, and the range check runs only
      // when one is.
      shot.scale = parseNumber(words[2], "SCALE");
      // The range excludes 0 and includes kMaxShotScale: 0 and negatives fail, 16 passes, 16.5
      // fails.
      if (shot.scale <= 0 || shot.scale > kMaxShotScale) {
        throw CommandError("SCALE must be above 0 and at most " +
                           std::to_string(static_cast<int>(kMaxShotScale)) + ", not " +
                           inQuotes(words[2]));
      }
    }
    return shot;
  }
  if (name == "quit") {
    expectArgs(name, words, 0, 0, "quit");
    return QuitCommand{};
  }
  // Names are compared exactly, so "Tick" or "TAP" also ends here.
  throw CommandError("unknown command " + inQuotes(name) +
                     " (known: tick, move, down, up, tap, state, shot, quit)");
}

}  // namespace app
