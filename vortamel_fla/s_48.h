// Blade segment 3 of the key; its frame is its cut level (1 uncut to 5).
#pragma once

#include "player/flash.h"

namespace vortamel_fla {

class S_48 : public player::MovieClip {
 public:
  S_48() { addFrameScript(0, &S_48::frame1); }

 private:
  void frame1() { stop(); }
};

}  // namespace vortamel_fla
