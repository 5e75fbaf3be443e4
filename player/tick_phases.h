// The order of work inside one tick of the movie's clock. Player::tick runs
// these phases in this order and nothing else reorders them.
#pragma once

#include <array>

namespace player {

enum class TickPhase {
  // Every playing timeline moves one frame, a parent before its children
  // (after its last frame a clip goes on at frame 1). Entering a frame
  // removes what the frame does not hold, places what it adds (constructing
  // bound classes, whose constructors register their frame scripts), fills
  // the parent's named fields and starts the frame's event sounds. Clips
  // placed during this tick stay on their frame 1.
  AdvancePlayheads,
  // Event.ENTER_FRAME to every listener, whether its clip plays or not.
  EnterFrameEvents,
  // The scripts of the frames entered during this tick, children before
  // their parents: a clip placed on this tick runs its frame-1 script before
  // the script of the frame that placed it.
  FrameScripts,
  // Buttons under a pointer that did not move show over or up again.
  PointerRefresh,
};

inline constexpr std::array kTickOrder{TickPhase::AdvancePlayheads, TickPhase::EnterFrameEvents,
                                       TickPhase::FrameScripts, TickPhase::PointerRefresh};

// Nothing changes after the last phase until the next tick or pointer
// event: the host takes drawList() when it draws.

// Outside a tick (pointer events, a goto from a listener), a goto does the
// work of AdvancePlayheads and FrameScripts for the clip it moves, at once.

}  // namespace player
