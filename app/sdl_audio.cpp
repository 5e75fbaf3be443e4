#include "app/sdl_audio.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>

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

SdlAudioDevice::SdlAudioDevice() {
  const QuietStderr quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    noAudio_ = SDL_GetError();
    if (noAudio_.empty()) {
      noAudio_ = "SDL's audio did not start";
    }
  }
}

SdlAudioDevice::~SdlAudioDevice() {
  close();
  if (noAudio_.empty()) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

std::string SdlAudioDevice::open(Pull pull) {
  if (!noAudio_.empty()) {
    return noAudio_;
  }
  close();
  pull_ = std::move(pull);
  SDL_AudioSpec wanted{};
  wanted.freq = sound::kOutputRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = sound::kOutputChannels;
  wanted.samples = 1024;  // about 23 ms: short enough that a sound starts with its frame
  wanted.callback = &SdlAudioDevice::fill;
  wanted.userdata = this;
  SDL_AudioSpec obtained{};
  {
    const QuietStderr quiet;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
  }
  if (device_ == 0) {
    const std::string error = SDL_GetError();
    return error.empty() ? "the device did not open" : error;
  }
  SDL_PauseAudioDevice(device_, 0);  // a device opens paused
  return {};
}

void SdlAudioDevice::close() {
  if (device_ != 0) {
    SDL_CloseAudioDevice(device_);  // waits for a running fill() to return
    device_ = 0;
  }
}

void SdlAudioDevice::fill(void* self, Uint8* stream, int length) {
  auto* device = static_cast<SdlAudioDevice*>(self);
  // The device was opened for exactly 16-bit samples, so the buffer holds them.
  device->pull_(std::span(reinterpret_cast<std::int16_t*>(stream),
                          static_cast<std::size_t>(length) / sizeof(std::int16_t)));
}

}  // namespace app
