// Blade segment 2 of the key; its frame is its cut level (1 uncut to 5).
#pragma once

#include "player/flash.h"

namespace vortamel_fla {

class S_49 : public player::MovieClip {
 public:
  S_49() { addFrameScript(0, &S_49::frame1); }

 private:
  void frame1() { stop(); }
};

}  // namespace vortamel_fla
