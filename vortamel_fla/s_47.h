// Blade segment 4 of the key; its frame is its cut level (1 uncut to 5).
#pragma once

#include "player/flash.h"

namespace vortamel_fla {

class S_47 : public player::MovieClip {
 public:
  S_47() { addFrameScript(0, &S_47::frame1); }

 private:
  void frame1() { stop(); }
};

}  // namespace vortamel_fla
