// One headless run: the player, a host that records what it is told, and
// the loop that reads commands and answers them.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/driver_commands.h"
#include "app/driver_state.h"
#include "player/player.h"

namespace app {

// Exit statuses of a headless run.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;     // a command could not be carried out
inline constexpr int kExitBadScript = 2;  // an unknown command or a bad argument

class DriverSession : public player::Host {
 public:
  // Shows the movie's first frame (tick 0). Messages of the game and of the
  // driver go to `log`. `randomSeed` seeds the game's Math.random.
  DriverSession(swf::Movie movie, std::uint32_t fileLength, const player::ClassRegistry& classes,
                LevelOrder levelOrder, std::ostream& log,
                std::optional<std::uint64_t> randomSeed = std::nullopt);
  ~DriverSession() override;
  DriverSession(const DriverSession&) = delete;
  DriverSession& operator=(const DriverSession&) = delete;

  // Reads commands until `quit` or the end of `in`; `state` lines go to
  // `out`. Returns an exit status; errors name the line on the log.
  int run(std::istream& in, std::ostream& out);

  // Carries out one command. Returns false for `quit`. Throws
  // std::runtime_error when a shot cannot be made.
  bool execute(const Command& command, std::ostream& out);

  [[nodiscard]] nlohmann::ordered_json state();
  // Ticks since the first frame was shown.
  [[nodiscard]] std::uint64_t tick() const { return tick_; }
  [[nodiscard]] player::Player& player() { return *player_; }
  [[nodiscard]] const std::vector<SoundStart>& sounds() const { return sounds_; }
  // Messages of the game's scripts ended by an error, in order.
  [[nodiscard]] const std::vector<std::string>& scriptErrors() const { return scriptErrors_; }

  // player::Host
  void soundStarted(const swf::DefineSound& sound, const std::string& name) override;
  void openLink(const std::string& url, const std::string& target) override;
  void scriptError(const std::string& message) override;

 private:
  void advance(std::uint64_t ticks);
  void shot(const ShotCommand& command);

  LevelOrder levelOrder_;
  std::ostream& log_;
  std::uint64_t tick_ = 0;
  std::vector<SoundStart> sounds_;
  std::vector<std::string> scriptErrors_;
  std::unique_ptr<player::Player> player_;
};

}  // namespace app
