#include "app/loop_step.h"

#include "app/out_of_memory.h"
#include "app/same_frame.h"

namespace app {

LoopStep::LoopStep(ShellOutputs& shell, player::Player& player) : shell_(shell), player_(player) {}

void LoopStep::operator()(std::span<const PointerEvent> events, std::uint64_t ticks) {
  during(Work::Playing, [&] { play(events, ticks); });
  if (ticks == 0) {
    return;
  }
  // Late ticks are played together and drawn once; a frame that looks like
  // the one on screen is not drawn again.
  player::DrawList frame = during(Work::Playing, [this] { return player_.drawList(); });
  if (!shown_ || !sameFrame(frame, *shown_)) {
    during(Work::Drawing, [&] { shell_.present(frame); });
    shown_ = std::move(frame);
  }
}

void LoopStep::play(std::span<const PointerEvent> events, std::uint64_t ticks) {
  for (const PointerEvent& event : events) {
    switch (event.kind) {
      case PointerEvent::Kind::Move:
        player_.pointerMove(event.x, event.y);
        break;
      case PointerEvent::Kind::Down:
        player_.pointerDown(event.x, event.y);
        break;
      case PointerEvent::Kind::Up:
        player_.pointerUp(event.x, event.y);
        break;
      case PointerEvent::Kind::Copy:
        // What the events before it selected; with nothing selected the
        // clipboard keeps what it had.
        if (const std::string selected = player_.selectedText(); !selected.empty()) {
          shell_.copyText(selected);
        }
        break;
    }
  }
  for (std::uint64_t i = 0; i < ticks; ++i) {
    player_.tick();
  }
  shell_.showTextCursor(player_.pointerOverSelectableText());
}

}  // namespace app
