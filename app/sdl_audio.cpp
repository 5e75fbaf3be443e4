#include "app/sdl_audio.h"

#include <fcntl.h>
#include <unistd.h>

#include <optional>
#include <ostream>
#include <span>

#include "sound/mp3_decoder.h"

namespace app {
namespace {

// The sound libraries below SDL print their own complaints to stderr when
// there is no device; the one warning about it is ours.
class QuietStderr {
 public:
  QuietStderr() : saved_(dup(STDERR_FILENO)) {
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved_ >= 0 && null >= 0) {
      dup2(null, STDERR_FILENO);
    }
    if (null >= 0) {
      close(null);
    }
  }
  ~QuietStderr() {
    if (saved_ >= 0) {
      dup2(saved_, STDERR_FILENO);
      close(saved_);
    }
  }
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;

 private:
  int saved_;
};

}  // namespace

SdlAudio::SdlAudio(std::ostream& log) {
  std::optional<QuietStderr> quiet(std::in_place);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    quiet.reset();
    log << "AUDIO: no device, playing silently (" << SDL_GetError() << ")\n";
    return;
  }
  SDL_AudioSpec wanted{};
  wanted.freq = sound::kOutputRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = sound::kOutputChannels;
  wanted.samples = 1024;  // about 23 ms: short enough that a sound starts with its frame
  wanted.callback = &SdlAudio::pull;
  wanted.userdata = this;
  SDL_AudioSpec obtained{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
  quiet.reset();
  if (device_ == 0) {
    log << "AUDIO: no device, playing silently (" << SDL_GetError() << ")\n";
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  // The device stays paused until a sound starts.
}

SdlAudio::~SdlAudio() {
  if (device_ != 0) {
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

void SdlAudio::play(const std::string& /*name*/, sound::StereoSamples samples) {
  if (device_ != 0) {  // with no device nothing would ever pull them
    mixer_.start(std::move(samples));
    if (paused_) {
      SDL_PauseAudioDevice(device_, 0);
      paused_ = false;
    }
  }
}

void SdlAudio::pauseWhenSilent() {
  // The last sound's end is already in the device's buffer when the mixer
  // lets it go, so nothing is cut short.
  if (device_ != 0 && !paused_ && mixer_.playing() == 0) {
    SDL_PauseAudioDevice(device_, 1);
    paused_ = true;
  }
}

void SdlAudio::pull(void* self, Uint8* stream, int length) {
  auto* audio = static_cast<SdlAudio*>(self);
  // The device was opened for exactly 16-bit samples, so the buffer holds them.
  const std::span out(reinterpret_cast<std::int16_t*>(stream),
                      static_cast<std::size_t>(length) / sizeof(std::int16_t));
  audio->mixer_.mix(out);
}

}  // namespace app
