// The work of timelines: entering frames (placing, moving and removing
// children, filling named fields, starting event sounds), moving playheads,
// and running the scripts of the frames entered. The order in which a tick
// calls these is in tick_phases.h.
#pragma once

#include <cstdint>
#include <memory>

#include "player/context.h"
#include "player/movie_clip.h"

namespace player::timeline {

// A clip just placed enters its frame 1; its script waits for FrameScripts.
void enterFirstFrame(PlayerContext& ctx, MovieClip& clip);
// AdvancePlayheads for the clip and everything it holds.
void advance(PlayerContext& ctx, MovieClip& clip);
// Puts the playhead on `frame` (1..totalFrames) now, the display as the
// timeline has it on that frame; the frame's script waits.
void jump(PlayerContext& ctx, MovieClip& clip, int frame);
// FrameScripts for the object and everything it holds, children first.
void runPendingScripts(PlayerContext& ctx, DisplayObject& object);

}  // namespace player::timeline
