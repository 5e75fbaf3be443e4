#include "app/tick_schedule.h"

#include <gtest/gtest.h>

#include <random>

namespace app {
namespace {

using std::chrono::milliseconds;
using std::chrono::nanoseconds;
using std::chrono::seconds;

const Clock::time_point kStart = Clock::time_point() + seconds(1000);

TEST(TickSchedule, TicksAreDueFromTheStartTimeNotFromTheLastWait) {
  TickSchedule schedule(24, kStart);
  EXPECT_EQ(schedule.take(kStart), 1u);  // tick 0 at once
  EXPECT_EQ(schedule.take(kStart + milliseconds(41)), 0u);
  EXPECT_EQ(schedule.take(kStart + milliseconds(42)), 1u);  // 41.67 ms
  // A waiter that wakes 30 ms late still finds tick 2 due at 83.3 ms, not
  // 30 ms later than that.
  EXPECT_EQ(schedule.nextDue() - kStart, nanoseconds(83'333'333));
  EXPECT_EQ(schedule.take(kStart + milliseconds(113)), 1u);
  EXPECT_EQ(schedule.nextDue() - kStart, nanoseconds(125'000'000));
}

// A fake clock that wakes up irregularly, early and late; after ten
// minutes exactly 24 ticks a second have been taken.
TEST(TickSchedule, NoDriftOverTenMinutesOfIrregularWaits) {
  std::mt19937 random(3);
  std::uniform_int_distribution<int> jitter(-5, 30);
  TickSchedule schedule(24, kStart);
  Clock::time_point now = kStart;
  std::uint64_t ticks = 0;
  const Clock::time_point end = kStart + seconds(600);
  // About one wake-up a tick (one woken early takes none): the bound is far
  // above that, so a schedule that stops moving on fails rather than hangs.
  for (int wakeUps = 0; now < end && wakeUps < 600 * 24 * 4; ++wakeUps) {
    ticks += schedule.take(now);
    EXPECT_GT(schedule.nextDue(), now);
    now = std::max(now, schedule.nextDue() + milliseconds(jitter(random)));
  }
  ticks += schedule.take(end);
  EXPECT_EQ(ticks, 600u * 24u + 1u);
  EXPECT_EQ(schedule.taken(), ticks);
}

TEST(TickSchedule, LateTicksArePlayedTogether) {
  TickSchedule schedule(24, kStart);
  schedule.take(kStart);
  EXPECT_EQ(schedule.take(kStart + milliseconds(250)), 6u);  // ticks 1 to 6
  EXPECT_EQ(schedule.take(kStart + milliseconds(250)), 0u);
}

TEST(TickSchedule, ALongStallRestartsTheScheduleInsteadOfRushing) {
  TickSchedule schedule(24, kStart);
  schedule.take(kStart);
  const Clock::time_point woke = kStart + seconds(5);
  EXPECT_EQ(schedule.take(woke), 1u);
  EXPECT_EQ(schedule.nextDue() - woke, nanoseconds(41'666'667));
  // From there it keeps time again, catching up to half a second.
  EXPECT_EQ(schedule.take(woke + milliseconds(500)), TickSchedule::kMaxCatchUp);
  EXPECT_EQ(schedule.take(woke + seconds(1)), 12u);
  EXPECT_EQ(schedule.taken(), 26u);
}

TEST(TickSchedule, OtherRatesAndBadRates) {
  TickSchedule thirty(30, kStart);
  EXPECT_EQ(thirty.take(kStart), 1u);
  EXPECT_EQ(thirty.take(kStart + milliseconds(300)), 9u);
  EXPECT_EQ(thirty.take(kStart + milliseconds(600)), 9u);
  EXPECT_EQ(thirty.take(kStart + milliseconds(999)), 11u);  // 30 in the first second
  EXPECT_THROW(TickSchedule(0, kStart), std::invalid_argument);
  EXPECT_THROW(TickSchedule(-24, kStart), std::invalid_argument);
  EXPECT_THROW(TickSchedule(std::numeric_limits<double>::quiet_NaN(), kStart),
               std::invalid_argument);
  EXPECT_THROW(TickSchedule(std::numeric_limits<double>::infinity(), kStart),
               std::invalid_argument);
}

}  // namespace
}  // namespace app
