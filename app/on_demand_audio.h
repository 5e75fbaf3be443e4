// An audio sink that holds its output device open only while sounds play.
// An open device wakes the machine for every buffer, silent or not (SDL's
// audio thread runs on even while paused), and after the intro no sound
// plays again: so the device opens when a sound starts and closes once all
// have ended and their last samples have had time to be heard.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <span>
#include <string>

#include "app/shell.h"
#include "sound/mp3_decoder.h"
#include "sound/sound_mixer.h"

namespace app {

// An output device that asks for 44.1 kHz interleaved stereo on a thread of
// its own while it is open.
class AudioDevice {
 public:
  using Pull = std::function<void(std::span<std::int16_t>)>;
  virtual ~AudioDevice() = default;
  // Opens the device; from then on it calls `pull` to fill each buffer.
  // Returns "" once open, or why it cannot be opened.
  virtual std::string open(Pull pull) = 0;
  // Closes the device; `pull` is not running and is not called again once
  // this returns.
  virtual void close() = 0;
};

class OnDemandAudio : public AudioSink {
 public:
  // Silence pulled after the last sound ended before the device may close:
  // enough for the device's own buffers to play out the sound's end.
  static constexpr std::size_t kDrainFrames = static_cast<std::size_t>(sound::kOutputRate) / 4;

  // Messages go to `log`; `device` must outlive the sink.
  OnDemandAudio(AudioDevice& device, std::ostream& log);
  ~OnDemandAudio() override;
  OnDemandAudio(const OnDemandAudio&) = delete;
  OnDemandAudio& operator=(const OnDemandAudio&) = delete;

  // Opens the device if it is closed. When it cannot be opened, says so
  // once and plays every sound silently from then on.
  void play(const std::string& name, sound::StereoSamples samples) override;

  // Closes the device once no sound plays and the drain has been pulled.
  // Called from the thread that calls play().
  void closeWhenSilent();

 private:
  void pull(std::span<std::int16_t> out);

  AudioDevice& device_;
  std::ostream& log_;
  sound::SoundMixer mixer_;
  std::atomic<std::size_t> silentFrames_{0};  // pulled since the last sound ended
  bool open_ = false;
  bool failed_ = false;  // no device: nothing will ever pull
};

}  // namespace app
