#include "app/driver_session.h"

#include <istream>
#include <ostream>
#include <stdexcept>

#include "player/movie_clip.h"
#if __has_include("render/renderer.h")
#include "render/renderer.h"
#define VORTAMEL_DRIVER_CAN_DRAW 1
#endif

namespace app {

DriverSession::DriverSession(swf::Movie movie, std::uint32_t fileLength,
                             const player::ClassRegistry& classes, LevelOrder levelOrder,
                             std::ostream& log, std::optional<std::uint64_t> randomSeed)
    : levelOrder_(std::move(levelOrder)),
      log_(log),
      player_(std::make_unique<player::Player>(std::move(movie), fileLength, classes, *this,
                                               randomSeed)) {
  player_->tick();  // the first frame is shown: tick 0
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
  if (const auto* tick = std::get_if<TickCommand>(&command)) {
    advance(tick->count);
  } else if (const auto* pointer = std::get_if<PointerCommand>(&command)) {
    player_->pointerMove(pointer->x, pointer->y);
    if (pointer->action == PointerAction::Down || pointer->action == PointerAction::Tap) {
      player_->pointerDown(pointer->x, pointer->y);
    }
    if (pointer->action == PointerAction::Up || pointer->action == PointerAction::Tap) {
      player_->pointerUp(pointer->x, pointer->y);
    }
  } else if (std::holds_alternative<StateCommand>(command)) {
    out << state().dump() << std::endl;  // flushed: a program may be waiting on a pipe
  } else if (const auto* shotCommand = std::get_if<ShotCommand>(&command)) {
    shot(*shotCommand);
  } else {
    return false;  // quit
  }
  return true;
}

nlohmann::ordered_json DriverSession::state() {
  return describeGame(player_->root(), tick_, sounds_, levelOrder_);
}

void DriverSession::advance(std::uint64_t ticks) {
  for (std::uint64_t i = 0; i < ticks; ++i) {
    ++tick_;
    player_->tick();
  }
}

void DriverSession::shot(const ShotCommand& command) {
#ifdef VORTAMEL_DRIVER_CAN_DRAW
  render::writePng(player_->drawList(), command.scale, command.file);
#else
  throw std::runtime_error("shot " + command.file + ": this build cannot draw yet");
#endif
}

void DriverSession::soundStarted(const swf::DefineSound& sound, const std::string& name) {
  sounds_.push_back({name.empty() ? "sound" + std::to_string(sound.id) : name, tick_});
}

void DriverSession::openLink(const std::string& url, const std::string& target) {
  log_ << "LINK: " << url << " (" << target << ") not opened when headless\n";
}

void DriverSession::scriptError(const std::string& message) {
  scriptErrors_.push_back(message);
  log_ << "SCRIPT: " << message << "\n";
}

}  // namespace app
