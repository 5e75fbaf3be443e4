/*
 * Mixes any number of shared sample buffers into one output stream. start() appends a voice with
 * its own read position, and each mix() call sums every voice's next samples into 64-bit totals,
 * advances the voices, drops finished ones and clamps the totals to 16 bits. One mutex guards the
 * voice list for both threads.
 */
#include "sound/sound_mixer.h"

#include <algorithm>
#include <limits>

namespace sound {

void SoundMixer::start(StereoSamples samples) {
  if (!samples || samples->empty()) {
    return;
  }
  const std::scoped_lock lock(mutex_);
  voices_.push_back(Voice{std::move(samples), 0});
}

void SoundMixer::mix(std::span<std::int16_t> out) {
  const std::scoped_lock lock(mutex_);
  // sum_ only grows, so after the largest device buffer has been seen, mixing stops allocating.
  if (sum_.size() < out.size()) {
    sum_.resize(out.size());
  }
  std::fill_n(sum_.begin(), out.size(), 0);
  for (Voice& voice : voices_) {
    const std::vector<std::int16_t>& samples = *voice.samples;
    // Never negative: start() rejects empty sounds and finished voices are erased before the next
    // call.
    const std::size_t count = std::min(out.size(), samples.size() - voice.next);
    for (std::size_t i = 0; i < count; ++i) {
      sum_[i] += samples[voice.next + i];
    }
    voice.next += count;
  }
  // Dropped only after their last samples were summed, so a sound ending mid-buffer still
  // contributes its tail.
  std::erase_if(voices_, [](const Voice& voice) { return voice.next >= voice.samples->size(); });

  constexpr std::int64_t kLow = std::numeric_limits<std::int16_t>::min();
  constexpr std::int64_t kHigh = std::numeric_limits<std::int16_t>::max();
  for (std::size_t i = 0; i < out.size(); ++i) {
    // For example, 30000 + 30000 = 60000 clamps to 32767 rather than wrapping to a negative value.
    out[i] = static_cast<std::int16_t>(std::clamp(sum_[i], kLow, kHigh));
  }
}

std::size_t SoundMixer::playing() const {
  const std::scoped_lock lock(mutex_);
  return voices_.size();
}

}  // namespace sound
