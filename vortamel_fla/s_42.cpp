#include "vortamel_fla/s_42.h"

namespace vortamel_fla {

S_42::S_42() {
  declare("llavemango", llavemango);
  declare("llave1", llave1);
  declare("llave2", llave2);
  declare("llave3", llave3);
  declare("llave4", llave4);
  declare("llave5", llave5);
  addFrameScript(0, &S_42::frame1);
}

// A press on RECORTAR: the cutter runs and the selected segment is cut one
// level deeper. The main timeline's members are looked up by name each time.
void S_42::recortador(player::MouseEvent& /*event*/) {
  const player::Ref<player::DisplayObject> main = root();
  if (!(0 < main->get("posicion").toNumber())) {
    return;
  }
  main->get("cortadora").as<player::MovieClip>()->gotoAndPlay(2);
  // The segment's instance name is joined at run time: "llave" and 3 give
  // "llave3".
  const player::Value name = main->get("boxName") + main->get("posicion");
  get(name.toString()).as<player::MovieClip>()->nextFrame();
}

// The key is created once, with the game screen: the cut listener is added once.
void S_42::frame1() {
  root()
      ->get("boton_recortar")
      .as<player::SimpleButton>()
      ->addEventListener(player::MouseEvent::MOUSE_DOWN, this, &S_42::recortador);
}

}  // namespace vortamel_fla
