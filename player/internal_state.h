// What the player keeps for each display object and clip, open to the
// player's own code alone: the game sees objects only through their public
// API.
#pragma once

#include "player/display_object.h"
#include "player/movie_clip.h"

namespace player::internal {

inline DisplayNode& node(DisplayObject& object) { return object.node_; }
inline const DisplayNode& node(const DisplayObject& object) { return object.node_; }
inline ClipState& clipState(MovieClip& clip) { return clip.clip_; }
inline const ClipState& clipState(const MovieClip& clip) { return clip.clip_; }

}  // namespace player::internal
