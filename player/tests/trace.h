// A trace the test classes write their frame scripts into.
#pragma once

#include <string>
#include <vector>

#include "player/flash.h"

namespace player::testing {

inline std::vector<std::string>& trace() {
  static std::vector<std::string> lines;
  return lines;
}

// A clip that writes "<tag>:<frame>" for each frame it enters and runs
// `onFrame` (if any) for the frames it names.
class TracingClip : public MovieClip {
 public:
  explicit TracingClip(std::string tag, int frames) : tag_(std::move(tag)) {
    for (int i = 0; i < frames; ++i) {
      scripts_.push_back(i);
    }
    registerAll();
  }

 protected:
  virtual void onFrame(int frame) { (void)frame; }

 private:
  void registerAll();
  void entered() {
    trace().push_back(tag_ + ":" + std::to_string(currentFrame()));
    onFrame(currentFrame());
  }
  std::string tag_;
  std::vector<int> scripts_;
};

inline void TracingClip::registerAll() {
  // One method for every frame: the frame number comes from the playhead.
  for (int index : scripts_) {
    addFrameScript(index, &TracingClip::entered);
  }
}

}  // namespace player::testing
