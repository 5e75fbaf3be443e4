// One step of the game's main loop, the same in the window and headless:
// the pointer events that came, then the ticks that are due, then the frame
// they leave, shown when it does not look like the one on screen.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "app/shell.h"
#include "player/player.h"

namespace app {

class LoopStep {
 public:
  LoopStep(ShellOutputs& shell, player::Player& player);

  // Hands `events` to the player in their order (a copy takes the selection
  // the events before it leave), plays `ticks` ticks (late ones together),
  // tells the shell whether the pointer is over selectable text and, when
  // there were ticks, presents the frame they leave.
  // Throws OutOfMemory, naming playing or drawing, when memory runs out.
  void operator()(std::span<const PointerEvent> events, std::uint64_t ticks);

 private:
  // The events and the ticks, and whether they leave the pointer over text.
  void play(std::span<const PointerEvent> events, std::uint64_t ticks);

  ShellOutputs& shell_;
  player::Player& player_;
  std::optional<player::DrawList> shown_;
};

}  // namespace app
