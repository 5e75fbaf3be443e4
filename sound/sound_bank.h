// The movie's sounds as samples: each decoded the first time it starts and
// kept for every later start. A sound that cannot be decoded is reported
// once and plays as silence.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <map>
#include <string>

#include "sound/sound_mixer.h"
#include "swf/types.h"

namespace sound {

class SoundBank {
 public:
  // The report of a sound that cannot be decoded ("AUDIO: ...") goes to `log`.
  explicit SoundBank(std::ostream& log);

  // The samples of `sound`, or null when it cannot be decoded. `name` is how
  // the report calls it.
  StereoSamples samples(const swf::DefineSound& sound, const std::string& name);

 private:
  std::ostream& log_;
  std::map<std::uint16_t, StereoSamples> byId_;  // null: could not be decoded
};

}  // namespace sound
