#include "app/on_demand_audio.h"

#include <ostream>
#include <utility>

namespace app {

OnDemandAudio::OnDemandAudio(AudioDevice& device, std::ostream& log) : device_(device), log_(log) {}

OnDemandAudio::~OnDemandAudio() {
  if (open_) {
    device_.close();
  }
}

void OnDemandAudio::play(const std::string& /*name*/, sound::StereoSamples samples) {
  if (failed_ || !samples || samples->empty()) {
    return;  // nothing to hear, or nothing that would ever pull it
  }
  if (!open_) {
    const std::string error = device_.open([this](std::span<std::int16_t> out) { pull(out); });
    if (!error.empty()) {
      failed_ = true;
      log_ << "AUDIO: no device, playing silently (" << error << ")\n";
      return;
    }
    open_ = true;
  }
  mixer_.start(std::move(samples));
  silentFrames_ = 0;
}

void OnDemandAudio::closeWhenSilent() {
  if (open_ && mixer_.playing() == 0 && silentFrames_ >= kDrainFrames) {
    device_.close();
    open_ = false;
  }
}

void OnDemandAudio::pull(std::span<std::int16_t> out) {
  mixer_.mix(out);
  // The buffer that ends the last sound counts too: the drain is a little
  // shorter than kDrainFrames, never longer.
  if (mixer_.playing() == 0) {
    silentFrames_ += out.size() / static_cast<std::size_t>(sound::kOutputChannels);
  }
}

}  // namespace app
