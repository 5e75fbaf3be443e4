// Blade segment 5, the tip of the key; its frame is its cut level (1 uncut to 5).
#pragma once

#include "player/flash.h"

namespace vortamel_fla {

class S_46 : public player::MovieClip {
 public:
  S_46() { addFrameScript(0, &S_46::frame1); }

 private:
  void frame1() { stop(); }
};

}  // namespace vortamel_fla
