// Thousands of taps over many games, most of them a player's guesses and
// some good moves, and now and then a game of good moves only, with the
// game's invariants checked after every step.
// VORTAMEL_RANDOM_STEPS sets the number of steps (default 6000).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <sstream>

#include "vortamel_fla/tests/game_fixture.h"

namespace vortamel_fla::testing {
namespace {

// Plays one long session from game seed 2024, with steps drawn from an mt19937_64 seeded 77: taps
// on button spots, taps anywhere, holds on RECORTAR, openings of the shown lock, or runs of ticks.
// After each step it checks the game's invariants and that no counter drops within a game. After
// each restart a game turns careful 40% of the time. stepsWanted reads VORTAMEL_RANDOM_STEPS and
// falls back to 6000 when it is unset, zero, negative or not a number, since atoi then yields 0 or
// less.
int stepsWanted() {
  const char* env = std::getenv("VORTAMEL_RANDOM_STEPS");
  const int steps = env ? std::atoi(env) : 0;
  return steps > 0 ? steps : 6000;
}

// Where a finger lands on the game screen: the button row and the arrows' places.
constexpr double kSpots[][2] = {{40, 457},  {120, 457},   {200, 457},
                                {280, 457}, {120, 413.5}, {200, 413.5}};

// REINICIAR's face; of the kSpots only (280, 457) falls inside it.
bool onReiniciar(double x, double y) { return x >= 241 && x <= 319 && y >= 437.5 && y <= 476.5; }

class RandomTaps : public ::testing::Test {
 protected:
  // keys starts at 1, so the first check already expects one key used.
  struct Counters {
    double opened = 0, tries = 0, keys = 1;
  };

  // Everything that must hold whatever the player did.
  void checkInvariants(const std::string& step) {
    MainTimeline& m = game.timeline();
    SCOPED_TRACE(step);
    ASSERT_TRUE(game.host().errors.empty()) << game.host().errors.front();
    ASSERT_GE(m.abiertos, 0);
    ASSERT_LE(m.abiertos, 5);
    ASSERT_EQ(m.caja_abiertos->text(), player::toString(m.abiertos));
    ASSERT_EQ(m.caja_intentos->text(), player::toString(m.intentos));
    ASSERT_EQ(m.caja_usadas->text(), player::toString(m.usadas));
    ASSERT_TRUE(m.controlapertura == 0 || m.controlapertura == 1) << m.controlapertura;
    // The flag is up only between the first and fourth openings, since the fifth lock plays no
    // lid.
    if (m.controlapertura == 1) {
      ASSERT_GE(m.abiertos, 1);
      ASSERT_LE(m.abiertos, 4);
    }
    ASSERT_GE(m.posicion, 0);
    ASSERT_LE(m.posicion, 5);

    std::vector<std::uint32_t> ids;
    for (const LevelEntry& e : *m.shuffleArr) {
      ids.push_back(e.id);
    }
    std::vector<std::uint32_t> sorted = ids;
    std::sort(sorted.begin(), sorted.end());
    ASSERT_EQ(sorted, (std::vector<std::uint32_t>{0, 1, 2, 3, 4}));

    // The lock shown is the order's entry `abiertos`, or the one just opened.
    const bool justOpened = m.controlapertura == 1 || m.abiertos == 5;
    // E.g. abiertos 2 with the flag up still shows entry 1; at abiertos 5 the last lock, entry 4,
    // stays shown.
    const auto place = static_cast<std::size_t>(m.abiertos) - (justOpened ? 1 : 0);
    ASSERT_EQ(game.code(), levelCode(static_cast<int>(ids[place])))
        << "abiertos " << m.abiertos << ", flag " << m.controlapertura;
    // Pin tip heights for code levels 1 to 5: a pin at level 3 stands at y 151.
    const double tipY[] = {135, 145, 151, 156, 160};
    const player::Ref<player::MovieClip> pins[] = {m.cierre1, m.cierre2, m.cierre3, m.cierre4,
                                                   m.cierre5};
    const Levels code = game.code();
    for (int n = 0; n < 5; ++n) {
      ASSERT_EQ(pins[n]->y(), tipY[code[n] - 1]) << "cierre" << n + 1;
    }

    ASSERT_EQ(m.letrero->x() == 160, m.abiertos == 5) << "the sign shows at the fifth lock only";
    for (int level : game.keyLevels()) {
      ASSERT_GE(level, 1);
      ASSERT_LE(level, 5);
    }
  }

  // Within a game the counters never go down.
  void checkCounters(bool restarted) {
    MainTimeline& m = game.timeline();
    if (restarted) {
      counters = {};
    } else {
      ASSERT_GE(m.abiertos, counters.opened);
      ASSERT_GE(m.intentos, counters.tries);
      ASSERT_GE(m.usadas, counters.keys);
    }
    counters = {m.abiertos, m.intentos, m.usadas};
  }

  Game game{2024};
  Counters counters;
};

TEST_F(RandomTaps, GameKeepsItsInvariants) {
  game.start();
  std::mt19937_64 rng(77);
  auto chance = [&rng](int percent) {
    return std::uniform_int_distribution<int>(0, 99)(rng) < percent;
  };
  const int steps = stepsWanted();
  int restarts = 0, endings = 0;
  bool wasEnded = false;
  bool careful = false;
  std::array<int, 5> messages{};
  for (int step = 0; step < steps; ++step) {
    std::ostringstream what;
    bool restarted = false;
    int roll = std::uniform_int_distribution<int>(0, 99)(rng);
    // Careful mode: of rolls under 55, a tenth become a careful tap and the rest become 60, an
    // opening; e.g. roll 30 turns into opening the shown lock.
    if (careful && roll < 55) {
      roll = roll < 10 ? std::uniform_int_distribution<int>(0, 44)(rng) : 60;  // LIMAR, OTRA...
    }
    if (careful && game.timeline().abiertos == 5) {
      what << "REINICIAR after a careful game";
      game.reiniciar();
      restarted = true;
    } else if (careful && roll < 45) {
      const auto& spot = kSpots[roll % 2 == 0 ? 0 : 2];  // OTRA LLAVE or LIMAR
      what << "careful tap " << spot[0] << " " << spot[1];
      game.tap(spot[0], spot[1]);
    } else if (roll < 45) {
      const auto& spot = kSpots[std::uniform_int_distribution<int>(0, 5)(rng)];
      // The REINICIAR spot is skipped 90% of the time so games can reach the sign; a skipped step
      // runs no checks.
      restarted = onReiniciar(spot[0], spot[1]) && chance(10);  // REINICIAR, now and then
      if (onReiniciar(spot[0], spot[1]) && !restarted) {
        continue;
      }
      what << "tap " << spot[0] << " " << spot[1];
      game.tap(spot[0], spot[1]);
    } else if (roll < 55) {
      const double x = std::uniform_real_distribution<double>(0, 320)(rng);
      const double y = std::uniform_real_distribution<double>(0, 480)(rng);
      // A random tap counts as a restart when it lands inside REINICIAR's face.
      restarted = onReiniciar(x, y);
      what << "tap anywhere " << x << " " << y;
      game.tap(x, y);
    } else if (roll < 60) {
      const bool slideOff = chance(50);
      what << "hold RECORTAR" << (slideOff ? ", slide off" : "");
      game.press(200, 457);
      game.tick(std::uniform_int_distribution<int>(0, 30)(rng));
      game.release(slideOff ? 20.0 : 200.0, slideOff ? 300.0 : 457.0);
    } else if (roll < 80) {
      what << "open the lock shown";
      // Every try fails while an opening is under way, so a careful player waits up to 70 ticks
      // for the flag to drop.
      for (int t = 0; careful && t < 70 && game.timeline().controlapertura == 1; ++t) {
        game.tick();  // a careful player waits for the next lock
      }
      game.openShownLock();
    } else {
      const int ticks = std::uniform_int_distribution<int>(1, 90)(rng);
      what << "tick " << ticks;
      game.tick(ticks);
    }
    what << " (step " << step << ")";
    checkInvariants(what.str());
    checkCounters(restarted);
    // ASSERTs inside the helpers only return from the helper, so the loop stops here.
    if (::testing::Test::HasFatalFailure()) {
      return;
    }

    restarts += restarted ? 1 : 0;
    if (restarted) {
      careful = chance(40);  // a game of good moves only, now and then
    }
    // An ending counts once, on the step abiertos first reaches 5; the sign's frame, 1 to 4, picks
    // the message tallied.
    const bool ended = game.timeline().abiertos == 5;
    if (ended && !wasEnded) {
      ++endings;
      messages[static_cast<std::size_t>(game.timeline().letrero->currentFrame())]++;
    }
    wasEnded = ended;
  }
  // E.g. 6000 steps need at least 6 endings and 15 restarts.
  EXPECT_GE(endings, steps / 1000) << "too few games reached the sign";
  EXPECT_GE(restarts, steps / 400);
  std::cout << "[ random  ] " << steps << " steps, " << endings
            << " games ended (messages 1-4: " << messages[1] << " " << messages[2] << " "
            << messages[3] << " " << messages[4] << "), " << restarts << " restarts\n";
}

}  // namespace
}  // namespace vortamel_fla::testing
