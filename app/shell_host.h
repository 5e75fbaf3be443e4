// The player's Host on top of a Shell: sounds are decoded once each and
// handed to the shell's audio sink, links are checked before the shell
// opens them, script errors are reported.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <map>

#include "app/shell.h"
#include "player/player.h"

namespace app {

class ShellHost : public player::Host {
 public:
  // Messages ("AUDIO: ...", "LINK: ...", "SCRIPT: ...") go to `log`.
  ShellHost(Shell& shell, std::ostream& log);

  void soundStarted(const swf::DefineSound& sound, const std::string& name) override;
  void openLink(const std::string& url, const std::string& target) override;
  void scriptError(const std::string& message) override;

 private:
  player::StereoSamples decoded(const swf::DefineSound& sound, const std::string& name);

  Shell& shell_;
  std::ostream& log_;
  std::map<std::uint16_t, player::StereoSamples> decodedById_;  // null: could not be decoded
};

}  // namespace app
