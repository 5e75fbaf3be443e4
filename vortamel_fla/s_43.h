// The key's bow: brass at rest, green after a try that opened, red after one that did not.
#pragma once

#include "player/flash.h"

namespace vortamel_fla {

class S_43 : public player::MovieClip {
 public:
  S_43() { addFrameScript(0, &S_43::frame1); }

 private:
  void frame1() { stop(); }
};

}  // namespace vortamel_fla
