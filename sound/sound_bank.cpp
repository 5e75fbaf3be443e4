#include "sound/sound_bank.h"

#include <ostream>

#include "sound/mp3_decoder.h"

namespace sound {

SoundBank::SoundBank(std::ostream& log) : log_(log) {}

StereoSamples SoundBank::samples(const swf::DefineSound& sound, const std::string& name) {
  const auto found = byId_.find(sound.id);
  if (found != byId_.end()) {
    return found->second;
  }
  StereoSamples samples;
  try {
    samples = std::make_shared<const std::vector<std::int16_t>>(decodeDefineSound(sound).samples);
  } catch (const Mp3Error& error) {
    log_ << "AUDIO: cannot play " << name << ": " << error.what() << '\n';
  }
  byId_.emplace(sound.id, samples);
  return samples;
}

}  // namespace sound
