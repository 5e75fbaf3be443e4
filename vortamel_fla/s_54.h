// The end sign: one verdict a frame, shown after the fifth lock.
#pragma once

#include "player/flash.h"

namespace vortamel_fla {

class S_54 : public player::MovieClip {
 public:
  S_54() { addFrameScript(0, &S_54::frame1); }

 private:
  void frame1() { stop(); }
};

}  // namespace vortamel_fla
