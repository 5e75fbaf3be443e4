// Blade segment 1, next to the bow; its frame is its cut level (1 uncut to 5).
#pragma once

#include "player/flash.h"

namespace vortamel_fla {

class S_50 : public player::MovieClip {
 public:
  S_50() { addFrameScript(0, &S_50::frame1); }

 private:
  void frame1() { stop(); }
};

}  // namespace vortamel_fla
