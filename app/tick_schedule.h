// When the movie's clock ticks. Tick n is due at start + n / rate, computed
// from n each time, so waiting late or early never shifts later ticks.
#pragma once

#include <chrono>
#include <cstdint>

namespace app {

using Clock = std::chrono::steady_clock;

class TickSchedule {
 public:
  // Ticks fall behind by at most this many before the schedule gives up on
  // catching up (a suspended machine, a window being dragged) and restarts
  // from the present.
  static constexpr std::uint64_t kMaxCatchUp = 12;

  // Tick 0 is due at `start`. `framesPerSecond` must be positive.
  TickSchedule(double framesPerSecond, Clock::time_point start);

  // The ticks due by `now` that were not taken yet; marks them taken.
  std::uint64_t take(Clock::time_point now);

  // When the next tick not yet taken is due.
  [[nodiscard]] Clock::time_point nextDue() const;

  [[nodiscard]] std::uint64_t taken() const { return taken_; }

 private:
  [[nodiscard]] Clock::time_point dueAt(std::uint64_t tick) const;

  double framesPerSecond_;
  Clock::time_point start_;
  std::uint64_t sinceStart_ = 0;  // ticks taken since start_
  std::uint64_t taken_ = 0;       // ticks taken in all
};

}  // namespace app
