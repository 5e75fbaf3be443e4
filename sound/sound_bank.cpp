/*
 * Hands out each movie sound's decoded samples, decoding it on first request and caching the
 * result by sound id, including a null result for a sound that failed. Decoding is capped twice:
 * by a per-sound frame limit and by a movie-wide total tracked in framesDecoded_. Every failure is
 * logged with the sound's name, and running out of the total is logged only once.
 */
#include "sound/sound_bank.h"

#include <algorithm>
#include <ostream>
#include <utility>

#include "sound/mp3_decoder.h"

namespace sound {

SoundBank::SoundBank(std::ostream& log, DecodingLimits limits) : log_(log), limits_(limits) {}

StereoSamples SoundBank::samples(const swf::DefineSound& sound, const std::string& name) {
  const auto found = byId_.find(sound.id);
  if (found != byId_.end()) {
    // A cached null comes back here too, so a failed sound is neither decoded nor reported again.
    return found->second;
  }
  StereoSamples samples;
  const std::size_t left = limits_.decodedFrames - framesDecoded_;
  // For example, with limits of 2 s and 3 s, a first 2 s sound leaves 1 s, so the next sound may
  // decode at most 1 s.
  const std::size_t allowed = std::min(limits_.soundFrames, left);
  try {
    if (allowed == 0) {
      throw SoundTooLong("no decoding left");
    }
    PcmSound pcm = decodeDefineSound(sound, allowed);
    // framesDecoded_ never exceeds decodedFrames: every addition is capped by left, so the
    // subtraction above cannot go below zero.
    framesDecoded_ += pcm.frames();
    samples = std::make_shared<const std::vector<std::int16_t>>(std::move(pcm.samples));
  } catch (const SoundTooLong& error) {
    framesDecoded_ += std::min(error.framesDecoded(), left);
    // When the per-sound limit is the binding one, this sound alone is too long; otherwise the
    // shared budget ran out.
    if (allowed == limits_.soundFrames) {
      log_ << "AUDIO: cannot play " << name << ": " << error.what()
           << ", the most one sound may last\n";
    } else if (!toldUsedUp_) {
      toldUsedUp_ = true;
      log_ << "AUDIO: cannot play " << name << ": the movie's sounds have used up the "
           << limits_.decodedFrames / kOutputRate
           << " s of sound the player decodes; it and every sound not yet decoded stay silent\n";
    }
  } catch (const Mp3Error& error) {
    framesDecoded_ += std::min(error.framesDecoded(), left);
    log_ << "AUDIO: cannot play " << name << ": " << error.what() << '\n';
  }
  // Null is stored on failure as well.
  byId_.emplace(sound.id, samples);
  return samples;
}

}  // namespace sound
