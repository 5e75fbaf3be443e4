#include "app/shell_host.h"

#include <ostream>

#include "app/link_filter.h"
#include "player/mp3_decoder.h"

namespace app {
namespace {

// A refused address may hold anything; it is logged without its control
// characters.
std::string printable(std::string_view text) {
  std::string out(text.substr(0, 200));
  for (char& c : out) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7f) {
      c = '?';
    }
  }
  return out;
}

}  // namespace

ShellHost::ShellHost(Shell& shell, std::ostream& log) : shell_(shell), log_(log) {}

player::StereoSamples ShellHost::decoded(const swf::DefineSound& sound, const std::string& name) {
  const auto found = decodedById_.find(sound.id);
  if (found != decodedById_.end()) {
    return found->second;
  }
  player::StereoSamples samples;
  try {
    samples =
        std::make_shared<const std::vector<std::int16_t>>(player::decodeDefineSound(sound).samples);
  } catch (const player::Mp3Error& error) {
    log_ << "AUDIO: cannot play " << (name.empty() ? "a sound" : name) << ": " << error.what()
         << '\n';
  }
  decodedById_.emplace(sound.id, samples);
  return samples;
}

void ShellHost::soundStarted(const swf::DefineSound& sound, const std::string& name) {
  AudioSink& audio = shell_.audio();
  audio.play(name, audio.audible() ? decoded(sound, name) : nullptr);
}

void ShellHost::openLink(const std::string& url, const std::string& /*target*/) {
  // Every link opens in the browser, whatever window it names.
  if (const auto reason = refuseLink(url)) {
    log_ << "LINK: not opening '" << printable(url) << "': " << *reason << '\n';
    return;
  }
  shell_.openLink(url);
}

void ShellHost::scriptError(const std::string& message) { log_ << "SCRIPT: " << message << '\n'; }

}  // namespace app
