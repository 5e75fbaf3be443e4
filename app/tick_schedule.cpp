#include "app/tick_schedule.h"

#include <cmath>
#include <stdexcept>

namespace app {

TickSchedule::TickSchedule(double framesPerSecond, Clock::time_point start)
    : framesPerSecond_(framesPerSecond), start_(start) {
  if (!(framesPerSecond > 0) || !std::isfinite(framesPerSecond)) {
    throw std::invalid_argument("the frame rate must be positive");
  }
}

Clock::time_point TickSchedule::dueAt(std::uint64_t tick) const {
  const std::chrono::duration<double> offset(double(tick) / framesPerSecond_);
  return start_ + std::chrono::round<Clock::duration>(offset);
}

std::uint64_t TickSchedule::take(Clock::time_point now) {
  if (now < dueAt(sinceStart_)) {
    return 0;
  }
  const double elapsed = std::chrono::duration<double>(now - start_).count();
  std::uint64_t dueCount = static_cast<std::uint64_t>(std::floor(elapsed * framesPerSecond_)) + 1;
  // Floating point may put a tick a hair either side of its due time; the
  // exact comparison decides.
  while (dueCount > sinceStart_ + 1 && dueAt(dueCount - 1) > now) {
    --dueCount;
  }
  while (dueAt(dueCount) <= now) {
    ++dueCount;
  }
  std::uint64_t due = dueCount - sinceStart_;
  if (due > kMaxCatchUp) {
    start_ = now;  // too far behind: play on from here, one tick now
    sinceStart_ = 1;
    taken_ += 1;
    return 1;
  }
  sinceStart_ = dueCount;
  taken_ += due;
  return due;
}

Clock::time_point TickSchedule::nextDue() const { return dueAt(sinceStart_); }

}  // namespace app
