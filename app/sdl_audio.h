// The SDL audio device, open only while sounds play (app/on_demand_audio.h).
// When no device can be opened the sink is silent and says so once.
#pragma once

#include <SDL.h>

#include <iosfwd>
#include <string>
#include <utility>

#include "app/on_demand_audio.h"
#include "app/shell.h"

namespace app {

// The default output device at 44.1 kHz, 16-bit stereo.
class SdlAudioDevice final : public AudioDevice {
 public:
  SdlAudioDevice();
  ~SdlAudioDevice() override;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  std::string open(Pull pull) override;
  void close() override;

 private:
  static void fill(void* self, Uint8* stream, int length);

  std::string noAudio_;  // why SDL's audio cannot start; "" when it did
  Pull pull_;
  SDL_AudioDeviceID device_ = 0;
};

class SdlAudio : public AudioSink {
 public:
  // Messages go to `log`.
  explicit SdlAudio(std::ostream& log) : sink_(device_, log) {}

  void play(const std::string& name, sound::StereoSamples samples) override {
    sink_.play(name, std::move(samples));
  }
  // Closes the device once every sound has ended.
  void closeWhenSilent() { sink_.closeWhenSilent(); }

 private:
  SdlAudioDevice device_;
  OnDemandAudio sink_;  // after the device: closes it before it goes
};

}  // namespace app
