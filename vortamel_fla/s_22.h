// The intro's tagline: it fades in once, then glints every two seconds.
#pragma once

#include "player/flash.h"

namespace vortamel_fla {

class S_22 : public player::MovieClip {
 public:
  S_22() { addFrameScript(124, &S_22::frame125); }

 private:
  // Back to the still words before the glint; the last frame never shows.
  void frame125() { gotoAndPlay(76); }
};

}  // namespace vortamel_fla
