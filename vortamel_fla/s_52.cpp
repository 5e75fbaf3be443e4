#include "vortamel_fla/s_52.h"

#include "vortamel_fla/key_parts.h"
#include "vortamel_fla/screen_places.h"

namespace vortamel_fla {

// After an opening: the next lock, and the key back to rest if it still
// stands in the lock. A key the player has meanwhile taken to the cutter or
// swapped for a fresh one stays where it is.
void S_52::frame70() {
  const player::Ref<player::DisplayObject> main = root();
  if (main->get("controlapertura").toNumber() == 1) {
    main->set("controlapertura", 0);
    main->call("crearnivel");
    const auto key = main->get("llave").as<player::MovieClip>();
    if (key->x() == kKeyInLock.x && key->y() == kKeyInLock.y) {
      moveYThenX(*key, kKeyAtRest);
      bowOf(*key)->gotoAndStop(kBowBrass);
    }
  }
}

}  // namespace vortamel_fla
