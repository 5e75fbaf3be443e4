// The headless driver on the built movie: the state line, the command loop's
// errors and exit statuses, shots, and a whole scripted game played twice.
#include "app/driver_session.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <new>
#include <sstream>

#include "app/movie_file.h"
#include "app/options.h"
#include "app/tests/the_game.h"
#include "player/class_registry.h"

namespace app {
namespace {

using Json = nlohmann::ordered_json;
using namespace std::string_literals;

// The movie next to the test program, as build/vortamel finds it.
const MovieFile& builtMovie() {
  static const MovieFile movie = loadMovieFile(defaultMoviePath());
  return movie;
}

const player::ClassRegistry& classes() {
  static const player::ClassRegistry registry = [] {
    player::ClassRegistry r;
    theGame().registerClasses(r);
    return r;
  }();
  return registry;
}

struct ScriptRun {
  int status = 0;
  std::string out, log;
  std::vector<Json> states;
};

// A fresh session with `seed`, fed `script`.
ScriptRun runScript(const std::string& script, std::uint64_t seed = 1) {
  std::ostringstream out, log;
  DriverSession session(builtMovie().movie, builtMovie().length, classes(), theGame().watch, log,
                        seed);
  std::istringstream in(script);
  ScriptRun run;
  run.status = session.run(in, out);
  run.out = out.str();
  run.log = log.str();
  std::istringstream lines(run.out);
  for (std::string line; std::getline(lines, line);) {
    run.states.push_back(Json::parse(line));
  }
  return run;
}

TEST(DriverSession, StateFromTheFirstFrameToTheGameScreen) {
  const ScriptRun run = runScript("state\ntick 400\nstate\ntap 160 366\ntick\nstate\n", 1);
  ASSERT_EQ(run.status, kExitOk) << run.log;
  ASSERT_EQ(run.states.size(), 3u) << run.out;

  const Json& first = run.states[0];
  EXPECT_EQ(first["tick"], 0);
  EXPECT_EQ(first["frame"], 1);
  EXPECT_EQ(first["playing"], false);
  EXPECT_TRUE(first["fields"]["abiertos"].is_null());
  EXPECT_TRUE(first["fields"]["boxName"].is_null());
  EXPECT_TRUE(first["order"].is_null());
  EXPECT_TRUE(first["sounds"].empty());

  const Json& title = run.states[1];
  EXPECT_EQ(title["tick"], 400);
  EXPECT_EQ(title["frame"], 300);
  EXPECT_EQ(title["playing"], false);
  EXPECT_TRUE(title["objects"].contains("empezarjuego"));
  EXPECT_EQ(title["sounds"], Json::parse(R"([["intro_sound_1",6],["intro_sound_2",77]])"))
      << title["sounds"].dump();

  const Json& game = run.states[2];
  EXPECT_EQ(game["tick"], 401);
  EXPECT_EQ(game["frame"], 301);
  EXPECT_EQ(game["playing"], false);
  const Json& f = game["fields"];
  EXPECT_EQ(f["abiertos"], 0);
  EXPECT_EQ(f["intentos"], 0);
  EXPECT_EQ(f["usadas"], 1);
  EXPECT_EQ(f["filas"], 5);
  EXPECT_EQ(f["posicion"], 0);
  EXPECT_EQ(f["controlapertura"], 0);
  EXPECT_EQ(f["boxName"], "llave");
  ASSERT_EQ(game["order"].size(), 5u);
  EXPECT_EQ(game["texts"],
            Json::parse(R"({"caja_intentos":"0","caja_usadas":"1","caja_abiertos":"0"})"))
      << game["texts"].dump();
  const Json& o = game["objects"];
  EXPECT_EQ(o["llave"]["x"], 226);
  EXPECT_EQ(o["llave"]["y"], 217);
  EXPECT_EQ(o["tapa"]["frame"], 3) << "the lid's pass began at the click, one tick ago";
  EXPECT_EQ(o["tapa"]["playing"], true);
  EXPECT_EQ(o["boton_recortar"]["x"], 150.05);
  EXPECT_FALSE(o["boton_recortar"].contains("frame")) << "buttons have no frame";
  for (const char* part : {"llavemango", "llave1", "llave2", "llave3", "llave4", "llave5"}) {
    EXPECT_EQ(o[part]["frame"], 1) << part;
  }
  EXPECT_FALSE(o.contains("empezarjuego")) << "JUGAR has left with the title screen";
}

struct BadScript {
  const char* name;
  std::string script;
  int status;
  std::string logPart;
  std::size_t statesBefore;  // states written before the bad line
};

class DriverErrors : public ::testing::TestWithParam<BadScript> {};

// A bad line ends the run with one line on the log that names it, and no
// control character of the script reaches the log unescaped.
TEST_P(DriverErrors, BadLineStopsTheRunAndIsNamed) {
  const BadScript& c = GetParam();
  const ScriptRun run = runScript(c.script);
  EXPECT_EQ(run.status, c.status) << run.log;
  EXPECT_NE(run.log.find(c.logPart), std::string::npos) << run.log;
  EXPECT_EQ(run.states.size(), c.statesBefore) << run.out;
  if (c.status != kExitOk) {
    EXPECT_EQ(std::count(run.log.begin(), run.log.end(), '\n'), 1) << run.log;
  }
  EXPECT_TRUE(std::none_of(run.log.begin(), run.log.end(), [](char ch) {
    return ch != '\n' && (ch & 0xe0) == 0 && ch >= 0;
  })) << run.log;
}

INSTANTIATE_TEST_SUITE_P(
    DriverSession, DriverErrors,
    ::testing::Values(
        BadScript{"UnknownCommand", "state\n\n# fine\njump 3\nstate\n", kExitBadScript,
                  "line 4: unknown command 'jump'", 1},
        BadScript{"BadNumber", "tick\ntap 10 ten\nstate\n", kExitBadScript,
                  "line 2: Y must be a number", 0},
        BadScript{"ShotNowhere", "state\nshot /nonexistent-folder/a.png\nstate\n", kExitFailed,
                  "line 2: ", 1},
        BadScript{"QuitEndsTheScript", "state\nquit\nstate\nnonsense\n", kExitOk, "", 1},
        BadScript{"EscapeSequenceShownEscaped", "tick\n\x1b[2J\x1b]0;owned\x07\n", kExitBadScript,
                  "line 2: unknown command '\\x1b[2J\\x1b]0;owned\\x07'", 0},
        BadScript{"NulDoesNotCutTheMessage", "state\njump\0now 1\n"s, kExitBadScript,
                  "line 2: unknown command 'jump\\x00now' (known: tick", 1},
        BadScript{"ControlInAnArgument", "tap 1 2\x08\x08\n", kExitBadScript,
                  "line 1: Y must be a number, not '2\\x08\\x08'", 0},
        BadScript{"ShotScaleTooSmall", "state\nshot a.png 0.0001\n", kExitBadScript,
                  "line 2: SCALE 0.0001 makes an image of 0 x 0 pixels of the 320 x 480 stage", 1},
        BadScript{"ShotScaleTooSmallOneWay", "shot a.png 0.001\n", kExitBadScript,
                  "line 1: SCALE 0.001 makes an image of 0 x 0 pixels", 0},
        BadScript{"SmallestShotScale", "shot /nonexistent-folder/a.png 0.0021\n", kExitFailed,
                  "line 1: cannot write", 0}),
    [](const ::testing::TestParamInfo<BadScript>& tp) { return tp.param.name; });

// A stream buffer that hands out `text`, then fails as a read from a folder
// or a broken disk does.
class FailingInput : public std::streambuf {
 public:
  explicit FailingInput(std::string text) : text_(std::move(text)) {
    setg(text_.data(), text_.data(), text_.data() + text_.size());
  }

 protected:
  int_type underflow() override { throw std::ios_base::failure("read error"); }

 private:
  std::string text_;
};

// A stream buffer that takes `room` characters, then no more, as a full
// disk or a closed pipe does.
class FullOutput : public std::streambuf {
 public:
  explicit FullOutput(std::size_t room) : room_(room) {}
  std::string written;

 protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof()) || written.size() >= room_) {
      return traits_type::eof();
    }
    written += traits_type::to_char_type(c);
    return c;
  }

 private:
  std::size_t room_;
};

TEST(DriverSession, AScriptThatCannotBeReadIsABadScript) {
  const struct {
    const char* what;
    std::string text;
    const char* logPart;
  } cases[] = {
      {"nothing read", "", "line 1: cannot read the script"},
      {"two lines read", "state\ntick\n", "line 3: cannot read the script"},
  };
  for (const auto& c : cases) {
    std::ostringstream out, log;
    DriverSession session(builtMovie().movie, builtMovie().length, classes(), theGame().watch, log,
                          1);
    FailingInput buffer(c.text);
    std::istream in(&buffer);
    EXPECT_EQ(session.run(in, out), kExitBadScript) << c.what;
    const std::string text = log.str();
    EXPECT_EQ(text.rfind(c.logPart, 0), 0u) << c.what << ": " << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
  }
}

TEST(DriverSession, AStateLineThatCannotBeWrittenFailsTheRun) {
  const std::string script = "tick\nstate\ntick\nstate\nstate\n";
  const std::size_t firstLine = runScript(script).out.find('\n') + 1;
  const struct {
    const char* what;
    std::size_t room;
    const char* logPart;
  } cases[] = {
      {"no room at all", 0, "line 2: cannot write the state"},
      {"room for part of the first line", 100, "line 2: cannot write the state"},
      {"room for the first line only", firstLine, "line 4: cannot write the state"},
  };
  for (const auto& c : cases) {
    std::ostringstream log;
    DriverSession session(builtMovie().movie, builtMovie().length, classes(), theGame().watch, log,
                          1);
    FullOutput buffer(c.room);
    std::ostream out(&buffer);
    std::istringstream in(script);
    EXPECT_EQ(session.run(in, out), kExitFailed) << c.what;
    const std::string text = log.str();
    EXPECT_EQ(text.rfind(c.logPart, 0), 0u) << c.what << ": " << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
  }
}

// Headless, a link goes through the window's host: the filter passes the
// credits' address to the shell, which says it opens nothing.
// A root that runs out of memory on its third frame.
class Greedy : public player::MovieClip {
 public:
  Greedy() { addFrameScript(2, &Greedy::frame3); }

 private:
  void frame3() { throw std::bad_alloc(); }
};

TEST(DriverSession, RunningOutOfMemoryFailsTheRunNamingTheLineAndTheStage) {
  swf::Movie movie;
  movie.header.frameSize = {0, 320 * 20, 0, 480 * 20};
  movie.header.frameRate.raw = 24 * 256;
  movie.header.frameCount = 3;
  movie.tags.push_back(swf::Tag{swf::SymbolClass{{{0, "t.Greedy"}}}});
  for (int frame = 0; frame < 3; ++frame) {
    movie.tags.push_back(swf::Tag{swf::ShowFrame{}});
  }
  player::ClassRegistry greedy;
  greedy.add<Greedy>("t.Greedy");
  std::ostringstream out, log;
  DriverSession session(std::move(movie), 100, greedy, GameWatch{}, log);
  std::istringstream in("tick\n# the third frame\ntick\ntick\n");
  EXPECT_EQ(session.run(in, out), kExitFailed);
  EXPECT_EQ(log.str(), "line 3: out of memory while playing\n");
}

TEST(DriverSession, ACreditsLinkPassesTheFilterAndOpensNothing) {
  const ScriptRun run = runScript("tick 400\ntap 160 434\ntick\n");
  ASSERT_EQ(run.status, kExitOk) << run.log;
  EXPECT_EQ(run.log, "LINK: https://www.plindova.com/ not opened when headless\n");
}

// The state's "selection": the text selected with the pointer in a
// selectable field; presses elsewhere, on the credits included, select nothing.
TEST(DriverSession, StateShowsTheSelectedText) {
  const struct {
    const char* what;
    const char* script;
    const char* selection;
  } cases[] = {
      {"nothing yet", "tick 400\n", ""},
      {"a drag across the title", "tick 400\ndown 82 177\nmove 160 177\nup 246 177\n",
       "vortamelía"},
      {"a drag over its first four letters", "tick 400\ndown 82 177\nup 150 177\n", "vort"},
      {"a drag back to the start", "tick 400\ndown 240 177\nmove 82 177\nup 82 177\n",
       "vortamelía"},
      {"a press elsewhere after it", "tick 400\ndown 82 177\nup 246 177\ntap 20 20\n", ""},
      {"a tap on the credits", "tick 400\ntap 160 434\n", ""},
      {"the counter of locks opened, on the game screen",
       "tick 400\ntap 160 366\ntick 5\ndown 172 23\nup 209 23\n", "0"},
      {"a double click on the counter labels",
       "tick 400\ntap 160 366\ntick 5\ntap 40 23\ntap 40 23\n", "Abiertos"},
  };
  for (const auto& c : cases) {
    const ScriptRun run = runScript(c.script + "state\n"s);
    ASSERT_EQ(run.status, kExitOk) << c.what << ": " << run.log;
    ASSERT_EQ(run.states.size(), 1u) << c.what;
    EXPECT_EQ(run.states[0]["selection"].get<std::string>(), c.selection) << c.what;
  }
}

TEST(DriverSession, ShotWritesAPngOfTheStage) {
  const std::string file = (std::filesystem::temp_directory_path() /
                            ("vortamel_driver_shot_" + std::to_string(getpid()) + ".png"))
                               .string();
  std::filesystem::remove(file);
  const ScriptRun run = runScript("tick 5\nshot " + file + " 0.5\n");
  ASSERT_EQ(run.status, kExitOk) << run.log;
  std::ifstream png(file, std::ios::binary);
  char signature[8] = {};
  png.read(signature, 8);
  EXPECT_EQ(std::string(signature + 1, 3), "PNG");
  std::filesystem::remove(file);
}

// ---- A whole game, played from the state line ---------------------------------------------

// The commands that open the lock shown: a fresh key when the cuts are too
// deep, LIMAR, ">>>" to each segment still to cut and RECORTAR for each
// level, then ABRIR. Taps land where a player's finger would.
std::vector<std::string> openLockCommands(const Json& state) {
  const Json& f = state["fields"];
  const Json& o = state["objects"];
  int needed[5], now[5];
  for (int n = 1; n <= 5; ++n) {
    needed[n - 1] = f["clave" + std::to_string(6 - n)].get<int>();
    now[n - 1] = o["llave" + std::to_string(n)]["frame"].get<int>();
  }
  std::vector<std::string> commands;
  bool fresh = false;
  for (int n = 0; n < 5; ++n) {
    fresh = fresh || now[n] > needed[n];
  }
  if (fresh) {
    commands.emplace_back("tap 40 457");  // OTRA LLAVE
    for (int& level : now) {
      level = 1;
    }
  }
  int last = 0;
  for (int n = 0; n < 5; ++n) {
    if (needed[n] != now[n]) {
      last = n + 1;
    }
  }
  if (last > 0) {
    commands.emplace_back("tap 200 457");  // LIMAR
  }
  for (int n = 0; n < last; ++n) {
    commands.emplace_back("tap 200 413.5");  // >>>
    for (int level = now[n]; level < needed[n]; ++level) {
      commands.emplace_back("tap 200 457");  // RECORTAR
    }
  }
  commands.emplace_back("tap 120 457");  // ABRIR
  commands.emplace_back("tick 68");      // the lid hands over to the next lock
  return commands;
}

struct Transcript {
  std::string commands;  // every command given, one a line
  std::vector<std::string> states;
};

Transcript playWholeGame(std::uint64_t seed) {
  std::ostringstream log, out;
  DriverSession session(builtMovie().movie, builtMovie().length, classes(), theGame().watch, log,
                        seed);
  Transcript t;
  auto give = [&](const std::string& line) {
    t.commands += line + "\n";
    session.execute(*parseCommand(line), out);
  };
  auto state = [&] {
    give("state");
    t.states.push_back(session.state().dump());
    return session.state();
  };
  give("tick 300");
  give("tap 160 366");
  give("tick 70");
  for (int lock = 0; lock < 5; ++lock) {
    for (const std::string& command : openLockCommands(state())) {
      give(command);
    }
  }
  state();
  EXPECT_EQ(log.str().find("SCRIPT:"), std::string::npos) << log.str();
  return t;
}

TEST(DriverSession, WholeScriptedGameIsTheSameEveryTime) {
  const Transcript a = playWholeGame(1234);
  const Transcript b = playWholeGame(1234);
  ASSERT_EQ(a.commands, b.commands);
  ASSERT_EQ(a.states, b.states);

  const Json end = Json::parse(a.states.back());
  EXPECT_EQ(end["fields"]["abiertos"], 5);
  EXPECT_EQ(end["fields"]["intentos"], 5);
  EXPECT_EQ(end["objects"]["letrero"]["x"], 160);
  EXPECT_EQ(end["objects"]["letrero"]["frame"], 1) << "five tries and at most five keys";

  // The recorded commands, read as a script by a fresh session, end the same.
  const ScriptRun replay = runScript(a.commands, 1234);
  ASSERT_EQ(replay.status, kExitOk) << replay.log;
  ASSERT_EQ(replay.states.size(), a.states.size());
  EXPECT_EQ(replay.states.back().dump(), a.states.back());
  std::cout << "[ whole   ] seed 1234: " << a.commands.size() << " bytes of commands, end state "
            << std::hex << std::hash<std::string>{}(a.states.back()) << std::dec << "\n";
}

TEST(DriverSession, OtherSeedOtherOrder) {
  const Transcript a = playWholeGame(1);
  const Transcript b = playWholeGame(2);
  EXPECT_NE(Json::parse(a.states.front())["order"], Json::parse(b.states.front())["order"]);
}

}  // namespace
}  // namespace app
