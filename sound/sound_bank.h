// The movie's sounds as samples: each decoded the first time it starts and
// kept for every later start. A sound that cannot be decoded, or is longer
// than the limits allow (sound/limits.h), is reported once and plays as
// silence; once the movie's sounds have used up the decoding they may have,
// that is said once and every sound not yet decoded stays silent.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <map>
#include <string>

#include "sound/limits.h"
#include "sound/sound_mixer.h"
#include "swf/types.h"

namespace sound {

// Output frames one sound and all the movie's sounds may decode.
struct DecodingLimits {
  std::size_t soundFrames = limits::kSoundFrames;
  std::size_t decodedFrames = limits::kDecodedFrames;
};

class SoundBank {
 public:
  // The report of a sound that cannot be decoded ("AUDIO: ...") goes to `log`.
  explicit SoundBank(std::ostream& log, DecodingLimits limits = {});

  // The samples of `sound`, or null when it cannot be decoded. `name` is how
  // the report calls it.
  StereoSamples samples(const swf::DefineSound& sound, const std::string& name);

 private:
  std::ostream& log_;
  DecodingLimits limits_;
  std::map<std::uint16_t, StereoSamples> byId_;  // null: could not be decoded
  std::size_t framesDecoded_ = 0;                // kept or not
  bool toldUsedUp_ = false;
};

}  // namespace sound
