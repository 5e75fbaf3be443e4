/*
 * Runs a script of commands against a Player with no window. The constructor builds the player
 * inside during with Work::Loading, then shows tick 0 through the LoopStep. run reads lines,
 * parses them, checks shot sizes against the stage and hands each command to execute. Ticks and
 * pointer events go through step_, while state and shot read the player directly. Sounds the
 * player starts reach play and are kept with their tick for later state lines. Any error ends the
 * run with an exit status and one log line naming the script line.
 */
#include "app/driver_session.h"

#include <cerrno>
#include <cstring>
#include <istream>
#include <ostream>
#include <sstream>
#include <stdexcept>

#include "app/out_of_memory.h"
#include "app/printable.h"
#include "player/movie_clip.h"
#include "player/stage.h"
#include "render/renderer.h"

namespace app {

DriverSession::DriverSession(swf::Movie movie, std::uint32_t fileLength,
                             const player::ClassRegistry& classes, GameWatch watch,
                             std::ostream& log, std::optional<std::uint64_t> randomSeed)
    : watch_(std::move(watch)),
      log_(log),
      host_(*this, log),
      player_(during(Work::Loading,
                     [&] {
                       // movie is moved into the player. renderer_ and host_ are declared before
                       // player_, so both are built before it receives host_.
                       return std::make_unique<player::Player>(std::move(movie), fileLength,
                                                               classes, host_, randomSeed);
                     })),
      step_(std::make_unique<LoopStep>(static_cast<ShellOutputs&>(*this), *player_)) {
  (*step_)({}, 1);  // the first frame is shown: tick 0
}

DriverSession::~DriverSession() = default;

int DriverSession::run(std::istream& in, std::ostream& out) {
  std::string line;
  std::uint64_t number = 1;
  // number counts every line read, blank and comment lines included, so messages name the line as
  // it stands in the file.
  for (; std::getline(in, line); ++number) {
    std::optional<Command> command;
    try {
      // Parse errors and refused arguments both throw CommandError, so a bad line stops the run
      // before any of it is carried out.
      command = parseCommand(line);
      if (command) {
        checkArguments(*command);
      }
    } catch (const CommandError& error) {
      log_ << "line " << number << ": " << error.what() << "\n";
      return kExitBadScript;
    }
    if (!command) {
      continue;
    }
    // A runtime error or an OutOfMemory ends the run with kExitFailed, and no later line is run.
    try {
      if (!execute(*command, out)) {
        return kExitOk;
      }
    } catch (const std::runtime_error& error) {
      log_ << "line " << number << ": " << error.what() << "\n";
      return kExitFailed;
    } catch (const OutOfMemory& error) {
      log_ << "line " << number << ": " << error.what() << "\n";
      return kExitFailed;
    }
  }
  // getline reaching end of file leaves bad() false. A read failure sets it and ends the run as a
  // bad script rather than a clean exit; errno is read at once and left out of the message when
  // zero.
  if (in.bad()) {
    // A folder, or a file the system fails to read: not a script to run.
    const int reason = errno;
    log_ << "line " << number << ": cannot read the script"
         << (reason != 0 ? std::string(": ") + std::strerror(reason) : std::string()) << "\n";
    return kExitBadScript;
  }
  return kExitOk;
}

void DriverSession::checkArguments(const Command& command) const {
  if (const auto* shotCommand = std::get_if<ShotCommand>(&command)) {
    // The size check uses the stage's dimensions as the movie has them at the time of this
    // command.
    const player::Stage& stage = *player_->root().stage();
    const render::ShotSize size =
        render::shotSize(stage.stageWidth(), stage.stageHeight(), shotCommand->scale);
    // Refused here rather than in execute, so an unusable scale gives kExitBadScript, not
    // kExitFailed.
    if (!size.drawable()) {
      std::ostringstream message;
      message << "SCALE " << shotCommand->scale << " makes an image of " << size.width << " x "
              << size.height << " pixels of the " << stage.stageWidth() << " x "
              << stage.stageHeight() << " stage; it must be 1 to 32767 each way";
      throw CommandError(message.str());
    }
  }
}

bool DriverSession::execute(const Command& command, std::ostream& out) {
  using Kind = PointerEvent::Kind;
  if (const auto* tick = std::get_if<TickCommand>(&command)) {
    (*step_)({}, tick->count);
  } else if (const auto* pointer = std::get_if<PointerCommand>(&command)) {
    // The pointer comes to the place first, as a mouse would.
    std::vector<PointerEvent> events{{Kind::Move, pointer->x, pointer->y}};
    // Down and Tap add a press after the move, and Up and Tap add a release, so tap sends move,
    // down, up in that order. step_ is called with zero ticks, so the events land between frames.
    if (pointer->action == PointerAction::Down || pointer->action == PointerAction::Tap) {
      events.push_back({Kind::Down, pointer->x, pointer->y});
    }
    if (pointer->action == PointerAction::Up || pointer->action == PointerAction::Tap) {
      events.push_back({Kind::Up, pointer->x, pointer->y});
    }
    (*step_)(events, 0);
  } else if (std::holds_alternative<StateCommand>(command)) {
    const std::string line = during(Work::Playing, [this] { return state().dump(); });
    // Cleared so that a leftover errno from earlier calls is not reported as the reason the write
    // failed.
    errno = 0;
    out << line << std::endl;  // flushed: a program may be waiting on a pipe
    // A reader that has gone shows up here as a failed stream, because SIGPIPE is ignored by
    // runHeadless.
    if (!out) {
      const int reason = errno;
      throw std::runtime_error(
          "cannot write the state" +
          (reason != 0 ? std::string(": ") + std::strerror(reason) : std::string()));
    }
  } else if (const auto* shotCommand = std::get_if<ShotCommand>(&command)) {
    during(Work::Drawing, [&] { shot(*shotCommand); });
  } else {
    // QuitCommand is the only alternative left.
    return false;  // quit
  }
  return true;
}

std::uint64_t DriverSession::tick() const {
  // tickCount includes the frame the constructor showed, so one is taken off to make that frame
  // tick 0. A count of 0 also gives 0 rather than wrapping.
  const std::uint64_t played = player_ ? player_->tickCount() : 0;
  return played > 0 ? played - 1 : 0;
}

nlohmann::ordered_json DriverSession::state() {
  // "selection" is set after describeGame, so it comes last in the ordered object.
  nlohmann::ordered_json state = describeGame(player_->root(), tick(), sounds_, watch_);
  state["selection"] = player_->selectedText();
  return state;
}

void DriverSession::shot(const ShotCommand& command) {
  // The stage as it stands now, pointer and all, even between ticks.
  try {
    // Draws the player's current draw list without ticking. A renderer failure is rethrown with
    // the file name, so the log line says which shot failed.
    renderer_.writePng(player_->drawList(), command.scale, command.file);
  } catch (const std::runtime_error& error) {
    throw std::runtime_error("cannot write the shot " + inQuotes(command.file) + ": " +
                             error.what());
  }
}

// Nothing is shown when headless; shots draw on demand instead.
void DriverSession::present(const player::DrawList& /*frame*/) {}

void DriverSession::openLink(const std::string& url) {
  log_ << "LINK: " << printable(url) << " not opened when headless\n";
}

void DriverSession::play(const std::string& name, sound::StereoSamples /*samples*/) {
  // Only the name and the current tick are kept and the samples are dropped, so each started sound
  // appears in state lines with the tick it began on.
  sounds_.push_back({name, tick()});
}

}  // namespace app
