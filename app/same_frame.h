// Whether two frames would draw the same picture: the same commands with the
// same definitions, transforms and colours, leaving out what is wholly
// transparent. A screen that stands still then costs no drawing at all.
#pragma once

#include "player/draw_list.h"

namespace app {

bool sameFrame(const player::DrawList& a, const player::DrawList& b);

}  // namespace app
