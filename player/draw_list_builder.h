// The display list flattened into what the renderer draws, bottom to top:
// each shape and text run with its full matrix and its colour transform
// multiplied down the tree, masks around what they clip.
#pragma once

#include "player/context.h"
#include "player/draw_list.h"
#include "player/text_cache.h"

namespace player {

DrawList buildDrawList(const PlayerContext& ctx, TextCache& texts);

}  // namespace player
