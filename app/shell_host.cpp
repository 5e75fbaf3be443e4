#include "app/shell_host.h"

#include <ostream>

#include "app/link_filter.h"
#include "app/printable.h"

namespace app {
ShellHost::ShellHost(ShellOutputs& shell, std::ostream& log)
    : shell_(shell), log_(log), sounds_(log) {
  // Pictures left out and drawing past a frame's budget are limits met
  // while playing, told as the player's own are.
  shell_.renderer().setReport([this](const std::string& message) { movieWarning(message); });
}

ShellHost::~ShellHost() { shell_.renderer().setReport({}); }

void ShellHost::soundStarted(const swf::DefineSound& sound, const std::string& name) {
  // A sound the movie exports no name for is called by its id.
  const std::string shown = name.empty() ? "sound" + std::to_string(sound.id) : name;
  shell_.audio().play(shown, sounds_.samples(sound, printable(shown)));
}

void ShellHost::openLink(const std::string& url, const std::string& /*target*/) {
  // Every link opens in the browser, whatever window it names.
  if (const auto reason = refuseLink(url)) {
    log_ << "LINK: not opening " << inQuotes(url) << ": " << *reason << '\n';
    return;
  }
  shell_.openLink(url);
}

void ShellHost::scriptError(const std::string& message) {
  // The message may quote the movie's own names.
  log_ << "SCRIPT: " << printable(message, message.size()) << '\n';
}

void ShellHost::playerFault(const std::string& message) {
  log_ << "FAULT: " << printable(message, message.size())
       << " (a fault of vortamel, not of the game)\n";
}

void ShellHost::movieWarning(const std::string& message) { log_ << "MOVIE: " << message << '\n'; }

}  // namespace app
