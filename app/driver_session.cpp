#include "app/driver_session.h"

#include <istream>
#include <ostream>
#include <stdexcept>

#include "player/movie_clip.h"
#include "render/renderer.h"

namespace app {

DriverSession::DriverSession(swf::Movie movie, std::uint32_t fileLength,
                             const player::ClassRegistry& classes, GameWatch watch,
                             std::ostream& log, std::optional<std::uint64_t> randomSeed)
    : watch_(std::move(watch)),
      log_(log),
      host_(*this, log),
      player_(std::make_unique<player::Player>(std::move(movie), fileLength, classes, host_,
                                               randomSeed)),
      step_(std::make_unique<LoopStep>(static_cast<ShellOutputs&>(*this), *player_)) {
  (*step_)({}, 1);  // the first frame is shown: tick 0
}

DriverSession::~DriverSession() = default;

int DriverSession::run(std::istream& in, std::ostream& out) {
  std::string line;
  for (std::uint64_t number = 1; std::getline(in, line); ++number) {
    std::optional<Command> command;
    try {
      command = parseCommand(line);
    } catch (const CommandError& error) {
      log_ << "line " << number << ": " << error.what() << "\n";
      return kExitBadScript;
    }
    if (!command) {
      continue;
    }
    try {
      if (!execute(*command, out)) {
        return kExitOk;
      }
    } catch (const std::runtime_error& error) {
      log_ << "line " << number << ": " << error.what() << "\n";
      return kExitFailed;
    }
  }
  return kExitOk;
}

bool DriverSession::execute(const Command& command, std::ostream& out) {
  using Kind = PointerEvent::Kind;
  if (const auto* tick = std::get_if<TickCommand>(&command)) {
    (*step_)({}, tick->count);
  } else if (const auto* pointer = std::get_if<PointerCommand>(&command)) {
    // The pointer comes to the place first, as a mouse would.
    std::vector<PointerEvent> events{{Kind::Move, pointer->x, pointer->y}};
    if (pointer->action == PointerAction::Down || pointer->action == PointerAction::Tap) {
      events.push_back({Kind::Down, pointer->x, pointer->y});
    }
    if (pointer->action == PointerAction::Up || pointer->action == PointerAction::Tap) {
      events.push_back({Kind::Up, pointer->x, pointer->y});
    }
    (*step_)(events, 0);
  } else if (std::holds_alternative<StateCommand>(command)) {
    out << state().dump() << std::endl;  // flushed: a program may be waiting on a pipe
  } else if (const auto* shotCommand = std::get_if<ShotCommand>(&command)) {
    shot(*shotCommand);
  } else {
    return false;  // quit
  }
  return true;
}

std::uint64_t DriverSession::tick() const {
  const std::uint64_t played = player_ ? player_->tickCount() : 0;
  return played > 0 ? played - 1 : 0;
}

nlohmann::ordered_json DriverSession::state() {
  return describeGame(player_->root(), tick(), sounds_, watch_);
}

void DriverSession::shot(const ShotCommand& command) {
  // The stage as it stands now, pointer and all, even between ticks.
  render::writePng(player_->drawList(), command.scale, command.file);
}

void DriverSession::present(const player::DrawList& /*frame*/) {}

void DriverSession::openLink(const std::string& url) {
  log_ << "LINK: " << url << " not opened when headless\n";
}

void DriverSession::play(const std::string& name, sound::StereoSamples /*samples*/) {
  sounds_.push_back({name, tick()});
}

}  // namespace app
