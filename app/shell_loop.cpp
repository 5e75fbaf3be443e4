#include "app/shell_loop.h"

#include <optional>

#include "app/same_frame.h"
#include "player/movie_clip.h"

namespace app {

double tickRate(const swf::Movie& movie) {
  constexpr double kDefaultRate = 24;
  constexpr double kMostRate = 120;
  const double rate = movie.header.frameRate.value();
  return rate >= 1 && rate <= kMostRate ? rate : kDefaultRate;
}

void playUntilQuit(Shell& shell, player::Player& player, double framesPerSecond,
                   std::ostream* frameTrace) {
  TickSchedule schedule(framesPerSecond, shell.now());
  std::vector<PointerEvent> events;
  int tracedFrame = 0;
  std::optional<player::DrawList> shown;
  for (;;) {
    const std::uint64_t due = schedule.take(shell.now());
    for (std::uint64_t i = 0; i < due; ++i) {
      player.tick();
    }
    if (due > 0) {
      // Late ticks are played together and drawn once; a frame that looks
      // like the one on screen is not drawn again.
      player::DrawList frame = player.drawList();
      if (!shown || !sameFrame(frame, *shown)) {
        shell.present(frame);
        shown = std::move(frame);
      }
      if (frameTrace != nullptr && player.root().currentFrame() != tracedFrame) {
        tracedFrame = player.root().currentFrame();
        *frameTrace << "frame " << tracedFrame << std::endl;
      }
    }
    events.clear();
    if (!shell.waitForInput(schedule.nextDue(), events)) {
      return;
    }
    for (const PointerEvent& event : events) {
      switch (event.kind) {
        case PointerEvent::Kind::Move:
          player.pointerMove(event.x, event.y);
          break;
        case PointerEvent::Kind::Down:
          player.pointerDown(event.x, event.y);
          break;
        case PointerEvent::Kind::Up:
          player.pointerUp(event.x, event.y);
          break;
      }
    }
  }
}

}  // namespace app
