// The lid over the lock's pins: each pass from frame 2 fades it to see-through
// and closes it again; its last frame hands over to the next lock.
#pragma once

#include "player/flash.h"

namespace vortamel_fla {

class S_52 : public player::MovieClip {
 public:
  S_52() { addFrameScript(0, &S_52::frame1, 69, &S_52::frame70); }

 private:
  void frame1() { stop(); }
  void frame70();
};

}  // namespace vortamel_fla
