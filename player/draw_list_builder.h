// The display list flattened into what the renderer draws, bottom to top:
// each shape and text run with its full matrix and its colour transform
// multiplied down the tree, masks around what they clip.
#pragma once

#include "player/context.h"
#include "player/draw_list.h"
#include "player/outlines.h"
#include "player/text_cache.h"

namespace player {

// Shapes and runs carry their outlines from `outlines`, which must outlive
// the list.
DrawList buildDrawList(const PlayerContext& ctx, TextCache& texts, Outlines& outlines);

}  // namespace player
