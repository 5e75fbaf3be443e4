/*
 * Checks parseCommand line by line through parameterized cases: lines that give a command or are
 * skipped, and lines that must throw CommandError with a message containing a given part. describe
 * turns whatever was parsed into text so that a failure shows what came out.
 */
#include "app/driver_commands.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace app {
namespace {

using namespace std::string_view_literals;

// Used only in failure messages; an empty optional, a skipped line, shows as "(skipped)".
std::string describe(const std::optional<Command>& command) {
  if (!command) {
    return "(skipped)";
  }
  return std::visit(
      [](const auto& c) -> std::string {
        using T = std::decay_t<decltype(c)>;
        if constexpr (std::is_same_v<T, TickCommand>) {
          return "tick " + std::to_string(c.count);
        } else if constexpr (std::is_same_v<T, PointerCommand>) {
          // Indexed by the action's underlying value, so it assumes PointerAction declares Move,
          // Down, Up and Tap in this order.
          static const char* kNames[] = {"move", "down", "up", "tap"};
          return std::string(kNames[static_cast<int>(c.action)]) + " " + std::to_string(c.x) + " " +
                 std::to_string(c.y);
        } else if constexpr (std::is_same_v<T, StateCommand>) {
          return "state";
        } else if constexpr (std::is_same_v<T, ShotCommand>) {
          return "shot " + c.file + " " + std::to_string(c.scale);
        } else {
          // Every alternative not matched above is shown as quit.
          return "quit";
        }
      },
      *command);
}

struct GoodLine {
  const char* line;
  // An empty optional means the line is blank or a comment and yields no command.
  std::optional<Command> expected;
};

class GoodLines : public testing::TestWithParam<GoodLine> {};

TEST_P(GoodLines, Parse) {
  const GoodLine& c = GetParam();
  std::optional<Command> got = parseCommand(c.line);
  // The comparison covers the variant's alternative and all its fields, so a tick of 2 where 3 was
  // expected fails.
  EXPECT_EQ(got, c.expected) << "line '" << c.line << "' gave " << describe(got);
}

// A bare tick counts 1, a shot without scale is at scale 1, tabs, trailing spaces and a carriage
// return are ignored, and a # after leading whitespace makes the whole line a comment.
INSTANTIATE_TEST_SUITE_P(
    Driver, GoodLines,
    testing::Values(GoodLine{"", std::nullopt}, GoodLine{"   \t ", std::nullopt},
                    GoodLine{"# a comment", std::nullopt}, GoodLine{"  #tick 5", std::nullopt},
                    GoodLine{"tick", TickCommand{1}}, GoodLine{"tick 400", TickCommand{400}},
                    GoodLine{"tick 0", TickCommand{0}}, GoodLine{"  tick\t3  \r", TickCommand{3}},
                    GoodLine{"move 160 366", PointerCommand{PointerAction::Move, 160, 366}},
                    GoodLine{"down 10.5 -3", PointerCommand{PointerAction::Down, 10.5, -3}},
                    GoodLine{"up 0 0", PointerCommand{PointerAction::Up, 0, 0}},
                    GoodLine{"tap 200 457", PointerCommand{PointerAction::Tap, 200, 457}},
                    GoodLine{"state", StateCommand{}}, GoodLine{"state\r", StateCommand{}},
                    GoodLine{"shot out.png", ShotCommand{"out.png", 1}},
                    GoodLine{"shot /tmp/a.png 3", ShotCommand{"/tmp/a.png", 3}},
                    GoodLine{"shot a.png 0.5", ShotCommand{"a.png", 0.5}},
                    GoodLine{"quit", QuitCommand{}}));

struct BadLine {
  // A string_view keeps the NUL bytes inside the bad lines below; a C string would end at the
  // first one.
  std::string_view line;
  const char* messagePart;  // the message must say this much
};

class BadLines : public testing::TestWithParam<BadLine> {};

TEST_P(BadLines, Refused) {
  const BadLine& c = GetParam();
  try {
    std::optional<Command> got = parseCommand(c.line);
    // Reached only when parsing did not throw; any exception other than CommandError leaves this
    // block and fails the test.
    FAIL() << "line '" << c.line << "' was accepted as " << describe(got);
  } catch (const CommandError& e) {
    EXPECT_NE(std::string(e.what()).find(c.messagePart), std::string::npos)
        << "line '" << c.line << "' gave message: " << e.what();
  }
}

// Command names are case-sensitive; counts must be whole and not negative, with 100000001 and an
// overflowing count refused; coordinates refuse nan and inf; a scale must lie above 0 and at most
// 16.
INSTANTIATE_TEST_SUITE_P(
    Driver, BadLines,
    testing::Values(
        BadLine{"jump 1 2", "unknown command 'jump'"}, BadLine{"Tick", "unknown command 'Tick'"},
        BadLine{"tick -1", "tick count"}, BadLine{"tick 2.5", "tick count"},
        BadLine{"tick x", "tick count"}, BadLine{"tick 100000001", "tick count"},
        BadLine{"tick 99999999999999999999999", "tick count"},
        BadLine{"tick 1 2", "usage: tick [N]"}, BadLine{"move 1", "usage: move X Y"},
        BadLine{"tap", "usage: tap X Y"}, BadLine{"down 1 2 3", "usage: down X Y"},
        BadLine{"up a 2", "X must be a number"}, BadLine{"tap 1 2px", "Y must be a number"},
        BadLine{"tap nan 2", "X must be a number"}, BadLine{"tap 1 inf", "Y must be a number"},
        BadLine{"state now", "usage: state"}, BadLine{"shot", "usage: shot FILE [SCALE]"},
        BadLine{"shot a.png 0", "SCALE must be above 0"},
        BadLine{"shot a.png -2", "SCALE must be above 0"}, BadLine{"shot a.png 17", "at most 16"},
        BadLine{"shot a.png big", "SCALE must be a number"},
        // The system would write the name up to the NUL; the message shows it all.
        BadLine{"shot out\0.png"sv, R"(FILE must be a name without a NUL, not 'out\x00.png')"},
        BadLine{"shot /no/such\0/x.png 2"sv, R"(not '/no/such\x00/x.png')"},
        BadLine{"shot \0"sv, R"(not '\x00')"}, BadLine{"quit now", "usage: quit"}));

}  // namespace
}  // namespace app
