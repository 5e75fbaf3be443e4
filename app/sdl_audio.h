// The SDL audio device, pulling 44.1 kHz stereo from a sound mixer. When no
// device can be opened the sink is silent and says so once.
#pragma once

#include <SDL.h>

#include <iosfwd>

#include "app/shell.h"
#include "sound/sound_mixer.h"

namespace app {

class SdlAudio : public AudioSink {
 public:
  // Opens the default output device; messages go to `log`.
  explicit SdlAudio(std::ostream& log);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  void play(const std::string& name, sound::StereoSamples samples) override;
  // Pauses the device once every sound has ended: an idle device still
  // wakes the machine for each buffer of silence.
  void pauseWhenSilent();

 private:
  static void pull(void* self, Uint8* stream, int length);

  sound::SoundMixer mixer_;
  SDL_AudioDeviceID device_ = 0;
  bool paused_ = true;
};

}  // namespace app
