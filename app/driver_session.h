// One headless run: the player behind the same host and loop step as the
// window, a shell whose clock and pointer come from a script of commands,
// and the loop that reads the commands and answers them.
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
#include "app/loop_step.h"
#include "app/shell_host.h"
#include "player/player.h"

namespace app {

// Exit statuses of a headless run.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;     // a command could not be carried out
inline constexpr int kExitBadScript = 2;  // an unknown command or a bad argument

class DriverSession : private ShellOutputs, private AudioSink {
 public:
  // Shows the movie's first frame (tick 0). Messages of the game and of the
  // driver go to `log`. `randomSeed` seeds the game's Math.random. Throws
  // OutOfMemory when memory runs out.
  DriverSession(swf::Movie movie, std::uint32_t fileLength, const player::ClassRegistry& classes,
                GameWatch watch, std::ostream& log,
                std::optional<std::uint64_t> randomSeed = std::nullopt);
  ~DriverSession() override;
  DriverSession(const DriverSession&) = delete;
  DriverSession& operator=(const DriverSession&) = delete;

  // Reads commands until `quit` or the end of `in`; `state` lines go to
  // `out`. Returns an exit status: kExitBadScript for a bad line or a
  // script that cannot be read, kExitFailed for a command that cannot be
  // carried out (a shot or a state line that cannot be written, or memory
  // run out). Each error is one line on the log, naming the script's line.
  int run(std::istream& in, std::ostream& out);

  // Refuses, with a CommandError, a command whose arguments do not suit
  // this movie: a shot scale that makes no image of its stage.
  void checkArguments(const Command& command) const;

  // Carries out one command. Returns false for `quit`. Throws
  // std::runtime_error when a shot or a state line cannot be written, and
  // OutOfMemory, naming playing or drawing, when memory runs out.
  bool execute(const Command& command, std::ostream& out);

  // The game as describeGame() shows it, and the text the user selected
  // as "selection" ("" when none).
  [[nodiscard]] nlohmann::ordered_json state();
  // Ticks since the first frame was shown.
  [[nodiscard]] std::uint64_t tick() const;
  [[nodiscard]] const std::vector<SoundStart>& sounds() const { return sounds_; }

 private:
  // ShellOutputs: nothing is shown, a sound is decoded and mixed into
  // nothing, a link is not opened.
  void present(const player::DrawList& frame) override;
  AudioSink& audio() override { return *this; }
  render::Renderer& renderer() override { return renderer_; }
  void openLink(const std::string& url) override;
  // AudioSink
  void play(const std::string& name, sound::StereoSamples samples) override;

  void shot(const ShotCommand& command);

  GameWatch watch_;
  std::ostream& log_;
  std::vector<SoundStart> sounds_;
  render::Renderer renderer_;  // before the host, which hears its reports
  ShellHost host_;
  std::unique_ptr<player::Player> player_;
  std::unique_ptr<LoopStep> step_;
};

}  // namespace app
