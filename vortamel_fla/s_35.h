// The cutting machine: at rest on frame 1; while a cut is held its bar runs
// down frames 2 to 12 again and again.
#pragma once

#include "player/flash.h"

namespace vortamel_fla {

class S_35 : public player::MovieClip {
 public:
  S_35() { addFrameScript(0, &S_35::frame1, 11, &S_35::frame12); }

 private:
  void frame1() { stop(); }
  void frame12() { gotoAndPlay(2); }
};

}  // namespace vortamel_fla
