// The game these tests play, handed to the shell as build/vortamel's main
// hands it.
#pragma once

#include "app/game.h"
#include "vortamel_fla/register_classes.h"
#include "vortamel_fla/watch.h"

namespace app {

inline Game theGame() {
  return {vortamel_fla::registerClasses,
          {vortamel_fla::watchedFields(), vortamel_fla::watchedParts(), vortamel_fla::levelOrder}};
}

}  // namespace app
