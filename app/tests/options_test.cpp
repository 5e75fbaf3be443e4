/*
 * Checks the command-line parser, the usage text and the default movie path. Each good command
 * line is parsed against a fixed default and every field of the result is compared. Each bad one
 * must throw OptionsError whose message holds a given fragment.
 */
#include "app/options.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace app {
namespace {

// Every parse gets this as its default, so a case without --movie expects exactly this path back.
const std::string kDefaultMovie = "/opt/game/vortamel.swf";

Options parse(const std::vector<std::string_view>& args) {
  return parseOptions(args, kDefaultMovie);
}

// Brackets each argument so empty ones and ones with spaces stay visible: {"--seed", ""} shows as
// " [--seed] []".
std::string show(const std::vector<std::string_view>& args) {
  std::ostringstream out;
  for (std::string_view arg : args) {
    out << " [" << arg << "]";
  }
  return out.str();
}

// An empty seed means the parse must leave it unset, not zero; "--seed=0" is expected to give 0.
struct Good {
  std::vector<std::string_view> args;
  std::optional<std::uint64_t> seed;
  std::string movie;
  std::string script;
  bool headless;
  bool help;
};

TEST(Options, GoodCommandLines) {
  // The SCRIPT may stand before or after --headless, "-" gives an empty script, and "--" ends the
  // options so "--odd-name" is taken as a script. The seed spans the whole unsigned 64-bit range
  // up to 18446744073709551615.
  const Good cases[] = {
      // args, seed, movie, script, headless, help
      {{}, {}, kDefaultMovie, "", false, false},
      {{"--headless"}, {}, kDefaultMovie, "", true, false},
      {{"--headless", "play.txt"}, {}, kDefaultMovie, "play.txt", true, false},
      {{"play.txt", "--headless"}, {}, kDefaultMovie, "play.txt", true, false},
      {{"--headless", "-"}, {}, kDefaultMovie, "", true, false},
      {{"--headless", "--", "--odd-name"}, {}, kDefaultMovie, "--odd-name", true, false},
      {{"--seed", "42"}, 42, kDefaultMovie, "", false, false},
      {{"--seed=0"}, 0, kDefaultMovie, "", false, false},
      {{"--seed", "18446744073709551615"},
       18446744073709551615ull,
       kDefaultMovie,
       "",
       false,
       false},
      {{"--movie", "other.swf"}, {}, "other.swf", "", false, false},
      {{"--movie=dir/with space.swf"}, {}, "dir/with space.swf", "", false, false},
      {{"--help"}, {}, kDefaultMovie, "", false, true},
      {{"-h"}, {}, kDefaultMovie, "", false, true},
      {{"--headless", "--seed", "7", "--movie", "m.swf", "s.txt"},
       7,
       "m.swf",
       "s.txt",
       true,
       false},
  };
  for (const Good& c : cases) {
    SCOPED_TRACE(show(c.args));
    const Options options = parse(c.args);
    EXPECT_EQ(options.headless, c.headless);
    EXPECT_EQ(options.seed, c.seed);
    EXPECT_EQ(options.moviePath, c.movie);
    EXPECT_EQ(options.scriptPath, c.script);
    EXPECT_EQ(options.help, c.help);
  }
}

struct Bad {
  std::vector<std::string_view> args;
  // A fragment matched anywhere in the message, not the whole text.
  std::string_view messageHolds;
};

TEST(Options, BadCommandLinesSayWhatIsWrong) {
  // A seed must be plain decimal digits that fit 64 bits, so a sign, a fraction, an empty value
  // and 18446744073709551616, one past the maximum, are all refused.
  const Bad cases[] = {
      {{"--fullscreen"}, "unknown option '--fullscreen'"},
      {{"-x"}, "unknown option '-x'"},
      {{"--seed"}, "--seed needs a value"},
      {{"--seed", "abc"}, "not 'abc'"},
      {{"--seed", "-1"}, "not '-1'"},
      {{"--seed", "+1"}, "not '+1'"},
      {{"--seed", "1.5"}, "not '1.5'"},
      {{"--seed", ""}, "not ''"},
      {{"--seed", "18446744073709551616"}, "not '18446744073709551616'"},
      {{"--seed", "1", "--seed", "2"}, "--seed given twice"},
      {{"--movie"}, "--movie needs a value"},
      {{"--movie="}, "--movie needs a file name"},
      {{"--movie", "a.swf", "--movie", "b.swf"}, "--movie given twice"},
      {{"script.txt"}, "only with --headless"},
      {{"--headless", "a.txt", "b.txt"}, "only one SCRIPT"},
      {{"--headless", ""}, "empty"},
      {{"--headless=yes"}, "--headless takes no value"},
      {{"--help=1"}, "--help takes no value"},
      // What the user gave is quoted with its control characters escaped.
      {{"--seed", "1\x1b[2J"}, R"(not '1\x1b[2J')"},
      {{"--seed=\xe2\x80\xae"
        "7"},
       R"(not '\u202e7')"},
      {{"--\a"}, R"(unknown option '--\x07')"},
      {{"--headless", "a.txt", "b\r.txt"}, R"(not also 'b\r.txt')"},
  };
  for (const Bad& c : cases) {
    try {
      parse(c.args);
      // Reached only if the parse returned; an exception other than OptionsError escapes the loop
      // and fails the test.
      ADD_FAILURE() << "accepted:" << show(c.args);
    } catch (const OptionsError& error) {
      EXPECT_NE(std::string(error.what()).find(c.messageHolds), std::string::npos)
          << show(c.args) << " gave: " << error.what();
    }
  }
}

TEST(Options, HelpListsEveryOption) {
  const std::string text = usage("vortamel");
  for (const char* option : {"--headless", "--seed N", "--movie FILE", "--help", "SCRIPT"}) {
    EXPECT_NE(text.find(option), std::string::npos) << option << " missing from:\n" << text;
  }
}

TEST(Options, DefaultMovieLiesBesideTheProgram) {
  const std::string path = defaultMoviePath();
  EXPECT_TRUE(path.ends_with("/vortamel.swf")) << path;
  EXPECT_EQ(path.front(), '/') << path;
}

}  // namespace
}  // namespace app
