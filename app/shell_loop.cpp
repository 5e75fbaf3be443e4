/*
 * Runs the game on a shell: each pass gives one loop step the pointer events gathered so far and
 * the ticks now due, writes a frame trace line when the root frame changed, then waits for input
 * until the next tick is due.
 */
#include "app/shell_loop.h"

#include "app/loop_step.h"
#include "player/movie_clip.h"

namespace app {

double tickRate(const swf::Movie& movie) {
  constexpr double kDefaultRate = 24;
  constexpr double kMostRate = 120;
  const double rate = movie.header.frameRate.value();
  // A rate of 0.5 or 200 falls back to 24; any rate from 1 through 120 is used as it is.
  return rate >= 1 && rate <= kMostRate ? rate : kDefaultRate;
}

void playUntilQuit(Shell& shell, player::Player& player, double framesPerSecond,
                   std::ostream* frameTrace) {
  TickSchedule schedule(framesPerSecond, shell.now());
  LoopStep step(shell, player);
  std::vector<PointerEvent> events;
  int tracedFrame = 0;
  for (;;) {
    step(events, schedule.take(shell.now()));
    if (frameTrace != nullptr && player.root().currentFrame() != tracedFrame) {
      tracedFrame = player.root().currentFrame();
      *frameTrace << "frame " << tracedFrame << std::endl;
    }
    // Cleared after the step took them, so each event reaches the player once, since waitForInput
    // appends.
    events.clear();
    if (!shell.waitForInput(schedule.nextDue(), events)) {
      return;
    }
  }
}

}  // namespace app
