// The key: its bow, its five blade segments, and the cut made by a press on
// RECORTAR.
#pragma once

#include "player/flash.h"

namespace vortamel_fla {

class S_42 : public player::MovieClip {
 public:
  S_42();

  player::Ref<player::MovieClip> llavemango;
  player::Ref<player::MovieClip> llave1;
  player::Ref<player::MovieClip> llave2;
  player::Ref<player::MovieClip> llave3;
  player::Ref<player::MovieClip> llave4;
  player::Ref<player::MovieClip> llave5;

  void recortador(player::MouseEvent& event);

 private:
  void frame1();
};

}  // namespace vortamel_fla
