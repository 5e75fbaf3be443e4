// The player's Host on top of a shell, the same for the window and the
// headless driver: sounds are decoded once each and
// handed to the shell's audio sink, links are checked before the shell
// opens them, script errors are reported, and so is what the shell's
// renderer leaves out of a frame.
#pragma once

#include <iosfwd>

#include "app/shell.h"
#include "player/player.h"
#include "sound/sound_bank.h"

namespace app {

class ShellHost : public player::Host {
 public:
  // Messages ("AUDIO: ...", "LINK: ...", "SCRIPT: ...", "MOVIE: ...") go to
  // `log`. The shell's renderer reports to this host while it lives.
  ShellHost(ShellOutputs& shell, std::ostream& log);
  ~ShellHost() override;
  ShellHost(const ShellHost&) = delete;
  ShellHost& operator=(const ShellHost&) = delete;

  void soundStarted(const swf::DefineSound& sound, const std::string& name) override;
  void openLink(const std::string& url, const std::string& target) override;
  void scriptError(const std::string& message) override;
  void movieWarning(const std::string& message) override;
  void playerFault(const std::string& message) override;

 private:
  ShellOutputs& shell_;
  std::ostream& log_;
  sound::SoundBank sounds_;
};

}  // namespace app
