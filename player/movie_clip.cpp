/*
 * Carries out the playhead calls of one clip. Every call sets playing, and nextFrame, prevFrame
 * and each goto go through goTo. goTo clamps the frame and returns early when the clip has no
 * context or already shows that frame. Otherwise the timeline engine jumps there and runs the
 * pending scripts before goTo returns.
 */
#include "player/movie_clip.h"

#include <algorithm>

#include "player/internal_state.h"
#include "player/library.h"
#include "player/timeline_engine.h"

namespace player {

int MovieClip::totalFrames() const {
  return clip_.timeline == nullptr ? 1 : clip_.timeline->frameCount();
}

void MovieClip::play() { clip_.playing = true; }

void MovieClip::stop() { clip_.playing = false; }

void MovieClip::nextFrame() { goTo(std::min(currentFrame() + 1, totalFrames()), false); }

void MovieClip::prevFrame() { goTo(std::max(currentFrame() - 1, 1), false); }

void MovieClip::gotoAndPlay(int frame) { goTo(frame, true); }

void MovieClip::gotoAndStop(int frame) { goTo(frame, false); }

namespace {

// Only this clip's own timeline is searched; a clip with no timeline has no labels, so every label
// throws.
int labelFrame(const ClipState& clip, std::string_view label) {
  if (clip.timeline != nullptr) {
    auto it = clip.timeline->labels.find(label);
    if (it != clip.timeline->labels.end()) {
      return it->second;
    }
  }
  throw ScriptError("ArgumentError: Error #2109: Frame label " + std::string(label) +
                    " not found in scene.");
}

}  // namespace

void MovieClip::gotoAndPlay(std::string_view label) { goTo(labelFrame(clip_, label), true); }

void MovieClip::gotoAndStop(std::string_view label) { goTo(labelFrame(clip_, label), false); }

void MovieClip::goTo(int frame, bool playAfter) {
  clip_.playing = playAfter;
  // Clamping comes before the comparison, so gotoAndStop(99) on a 10-frame clip already on frame
  // 10 only stops it; playing was set above even when the jump is skipped.
  frame = std::clamp(frame, 1, totalFrames());
  auto* ctx = internal::node(*this).context;
  if (ctx == nullptr || frame == clip_.currentFrame) {
    return;
  }
  // Keeps this clip alive while scripts it runs may take it off the display.
  auto self = weak_from_this().lock();
  // The jump comes first, so the target frame's objects and named fields exist when its script
  // runs.
  timeline::jump(*ctx, *this, frame);
  timeline::runPendingScripts(*ctx, *this);
}

std::string MovieClip::describe() const { return "[object MovieClip]"; }

}  // namespace player
