// ABRIR and its test, the lid's two passes, the hand-over to the next lock
// and the end of a game.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "vortamel_fla/tests/game_fixture.h"

namespace vortamel_fla::testing {
namespace {

// Drives games through ABRIR to check the open test, the lid's two passes, the hand-over to the
// next lock and the end sign. Each test starts past the set-up's lid pass, with seed 5 fixing the
// order of locks, which `entry` reads from shuffleArr. Try checks every level against its fitting
// key and each key one cut off. AfterOpening mixes LIMAR or OTRA LLAVE into an opening still under
// way, which controlapertura marks until the lid's frame 70 builds the next lock. Verdict plays
// all five locks with extra tries or keys and reads the sign's frame.
class Opening : public ::testing::Test {
 protected:
  // start runs the title and the click on JUGAR; the 100 ticks pass the set-up's lid pass, which
  // rests after 69 ticks, so every test begins with the lid at frame 1.
  void SetUp() override {
    game.start();
    game.tick(100);  // past the first lock's pass
  }
  // The streamed message, and so front(), is only evaluated when the expectation fails, that is,
  // when the list is not empty.
  void TearDown() override {
    EXPECT_TRUE(game.host().errors.empty()) << game.host().errors.front();
  }
  MainTimeline& m() { return game.timeline(); }
  // The level id at `place` of the shuffled order: place 0 is the lock built at set-up, place N
  // the lock shown after N openings.
  int entry(int place) {
    return static_cast<int>((*m().shuffleArr)[static_cast<std::size_t>(place)].id);
  }
  // Exact comparison: the game sets the key to whole positions, (93, 201) in the lock and (226,
  // 217) at rest.
  bool keyAt(double x, double y) { return m().llave->x() == x && m().llave->y() == y; }

  Game game{5};
};

// ---- The open test against each level -------------------------------------------------

struct TryCase {
  int level;
  Levels key;
  bool opens;
};

// For each of the 5 levels, the fitting key and that key with one segment moved one level up or
// down; at most 1 + 10 = 11 cases a level, fewer where a fit segment is 1 or 5.
std::vector<TryCase> tryCases() {
  std::vector<TryCase> cases;
  for (int level = 0; level < 5; ++level) {
    const Levels fit = openingKey(level);
    cases.push_back({level, fit, true});
    for (int n = 0; n < 5; ++n) {
      for (int delta : {-1, 1}) {
        Levels off = fit;
        off[n] += delta;
        // Keeps only levels a key can carry, 1 to 5; e.g. a fit segment of 1 yields only the +1
        // variant.
        if (off[n] >= 1 && off[n] <= 5) {
          cases.push_back({level, off, false});
        }
      }
    }
  }
  return cases;
}

class Try : public Opening, public ::testing::WithParamInterface<TryCase> {};

// The lock's own lid pass runs out before cutting; the ASSERT checks that cutTo reached the wanted
// key before the try means anything.
TEST_P(Try, OpensOnlyWhenEverySegmentMatchesItsPin) {
  const TryCase& c = GetParam();
  game.showLevel(c.level);
  game.tick(100);
  game.cutTo(c.key);
  ASSERT_EQ(game.keyLevels(), c.key) << describe(game.keyLevels());
  game.abrir();

  // Every press counts a try and moves the key into the lock with the cutting controls parked;
  // only abiertos, the bow's colour and the flag tell a fit from a miss.
  EXPECT_EQ(m().intentos, 1);
  EXPECT_EQ(m().caja_intentos->text(), "1");
  EXPECT_EQ(m().posicion, 0);
  EXPECT_TRUE(keyAt(93, 201)) << "the key goes into the lock";
  EXPECT_EQ(m().boton_limar->x(), 200);
  EXPECT_EQ(m().boton_recortar->y(), -100);
  EXPECT_EQ(m().abiertos, c.opens ? 1 : 0);
  EXPECT_EQ(m().caja_abiertos->text(), c.opens ? "1" : "0");
  EXPECT_EQ(game.bowFrame(), c.opens ? 2 : 3) << "green on a fit, red otherwise";
  EXPECT_EQ(m().controlapertura, c.opens ? 1 : 0);
  EXPECT_EQ(game.code(), levelCode(c.level)) << "the lock stays until the lid hands over";
  EXPECT_EQ(game.keyLevels(), c.key) << "a try keeps the cuts";
}

// Names such as Level2Key12345: within a level each variant key differs, so every name is
// distinct.
INSTANTIATE_TEST_SUITE_P(Opening, Try, ::testing::ValuesIn(tryCases()),
                         [](const ::testing::TestParamInfo<TryCase>& tp) {
                           std::string name = "Level" + std::to_string(tp.param.level) + "Key";
                           for (int l : tp.param.key) {
                             name += std::to_string(l);
                           }
                           return name;
                         });

// No cutting at all: the uncut key misses levels 0, 2, 3 and 4, then opens level 1, so five
// presses count five tries and one lock.
TEST_F(Opening, UncutKeyStraightFromRestOpensLevelOneOnly) {
  for (int level : {0, 2, 3, 4}) {
    game.showLevel(level);
    game.abrir();
    EXPECT_EQ(m().abiertos, 0) << "level " << level;
  }
  game.showLevel(1);
  game.abrir();
  EXPECT_EQ(m().abiertos, 1);
  EXPECT_EQ(m().intentos, 5);
}

// ---- The lid's two passes ------------------------------------------------------------------

TEST_F(Opening, FittingKeyHandsOverAtTheLidsFrame70AndTheLidRestsAfterItsSecondPass) {
  // Each pass runs the lid from frame 2 to 70 in 68 ticks: tick 67 shows 69, tick 68 reaches 70
  // with the flag up and hands over, tick 136 reaches 70 again with the flag down, and tick 137
  // rests it at 1.
  const Levels before = game.code();
  game.openShownLock();
  const Levels cuts = game.keyLevels();
  ASSERT_EQ(m().abiertos, 1);
  EXPECT_EQ(m().tapa->currentFrame(), 2);

  game.tick(67);
  EXPECT_EQ(m().tapa->currentFrame(), 69);
  EXPECT_EQ(m().controlapertura, 1);
  EXPECT_EQ(game.code(), before);
  EXPECT_TRUE(keyAt(93, 201));

  game.tick();  // 68: frame 70 with the flag up
  EXPECT_EQ(m().controlapertura, 0);
  EXPECT_EQ(game.code(), levelCode(entry(1))) << "entry 1 of the order follows";
  EXPECT_EQ(m().tapa->currentFrame(), 2) << "the second pass shows the new lock";
  EXPECT_TRUE(m().tapa->isPlaying());
  EXPECT_TRUE(keyAt(226, 217)) << "the key is back at rest";
  EXPECT_EQ(game.bowFrame(), 1);
  EXPECT_EQ(game.keyLevels(), cuts) << "with its cuts";

  game.tick(68);  // 136: frame 70 with the flag down
  EXPECT_EQ(m().tapa->currentFrame(), 70);
  EXPECT_EQ(game.code(), levelCode(entry(1)));
  game.tick();  // 137
  EXPECT_EQ(m().tapa->currentFrame(), 1);
  EXPECT_FALSE(m().tapa->isPlaying());
  game.tick(50);
  EXPECT_EQ(m().tapa->currentFrame(), 1);
}

// A game of its own, since the fixture's game is already past this pass; the set-up's pass ends as
// a second pass does, at 70 then resting at 1.
TEST_F(Opening, LidOfTheSetUpPassRestsAfter69Ticks) {
  Game fresh(9);
  fresh.start();
  fresh.tick(67);
  EXPECT_EQ(fresh.timeline().tapa->currentFrame(), 69);
  fresh.tick();
  EXPECT_EQ(fresh.timeline().tapa->currentFrame(), 70);
  fresh.tick();
  EXPECT_EQ(fresh.timeline().tapa->currentFrame(), 1);
  EXPECT_FALSE(fresh.timeline().tapa->isPlaying());
}

// 10 ticks into the first pass the key that just fit is tried again and fails (bow red); 10 + 58 =
// 68 ticks reach frame 70 and the hand-over still happens.
TEST_F(Opening, EveryTryFailsWhileAnOpeningIsUnderWay) {
  game.openShownLock();
  game.tick(10);
  game.abrir();  // the key still fits the lock just opened
  EXPECT_EQ(m().intentos, 2);
  EXPECT_EQ(m().abiertos, 1);
  EXPECT_EQ(game.bowFrame(), 3);
  game.tick(58);  // frame 70
  EXPECT_EQ(game.code(), levelCode(entry(1)));
  EXPECT_EQ(game.bowFrame(), 1);
  EXPECT_TRUE(keyAt(226, 217));
}

// A press straight after the opening counts as a try but not as a second lock.
TEST_F(Opening, TwoQuickPressesCountTwoAttemptsAndOneLock) {
  game.openShownLock();
  game.abrir();
  EXPECT_EQ(m().intentos, 2);
  EXPECT_EQ(m().abiertos, 1);
}

// After the hand-over builds entry 1, showLevel swaps in level 1 as entry 1; 5 ticks into the
// second pass the level-0 key misses it, while a fresh uncut key opens it.
TEST_F(Opening, DuringTheSecondPassTheKeyIsTriedOnTheNewLock) {
  game.showLevel(0);
  game.openShownLock();
  game.tick(68);
  game.showLevel(1);  // the next lock needs an uncut key
  game.tick(5);
  game.abrir();
  EXPECT_EQ(m().abiertos, 1) << "a level-0 key does not fit level 1";
  game.otra();
  game.abrir();
  EXPECT_EQ(m().abiertos, 2);
}

// ---- LIMAR or OTRA LLAVE right after an opening --------------------------------------------

struct AfterOpeningCase {
  const char* name;
  int ticksBefore;    // after the opening
  bool otraLlave;     // else LIMAR
  bool thenAbrir;     // ABRIR again before frame 70
  double keyX, keyY;  // where the key stands after frame 70
};

class AfterOpening : public Opening, public ::testing::WithParamInterface<AfterOpeningCase> {};

// LIMAR during the pass leaves the key in the cutter at (135, 361) past the hand-over; ABRIR after
// LIMAR puts it back in the lock, so the hand-over returns it to rest at (226, 217). Only OTRA
// LLAVE adds a used key.
TEST_P(AfterOpening, NextLockStillComesAndNothingCountsTwice) {
  const AfterOpeningCase& c = GetParam();
  game.openShownLock();
  ASSERT_EQ(m().abiertos, 1);
  const double keysUsed = m().usadas;
  game.tick(c.ticksBefore);
  if (c.otraLlave) {
    game.otra();
  } else {
    game.limar();
  }
  EXPECT_EQ(m().controlapertura, 1) << "the opening is still under way";
  if (c.thenAbrir) {
    game.abrir();
    EXPECT_EQ(m().abiertos, 1) << "the same lock does not count twice";
    EXPECT_EQ(game.bowFrame(), 3);
  }
  // Brings the total to 68 ticks after the opening, the tick at which the lid reaches frame 70.
  game.tick(68 - c.ticksBefore);
  EXPECT_EQ(m().controlapertura, 0);
  EXPECT_EQ(game.code(), levelCode(entry(1))) << "entry 1 is built";
  EXPECT_EQ(m().tapa->currentFrame(), 2);
  EXPECT_EQ(m().llave->x(), c.keyX);
  EXPECT_EQ(m().llave->y(), c.keyY);
  EXPECT_EQ(game.bowFrame(), 1);
  EXPECT_EQ(m().abiertos, 1);
  EXPECT_EQ(m().usadas, keysUsed + (c.otraLlave ? 1 : 0));

  // The next opening builds entry 2: no entry is skipped.
  game.openShownLock();
  EXPECT_EQ(m().abiertos, 2);
  game.tick(68);
  EXPECT_EQ(game.code(), levelCode(entry(2)));
}

INSTANTIATE_TEST_SUITE_P(
    Opening, AfterOpening,
    ::testing::Values(AfterOpeningCase{"LimarAtOnce", 0, false, false, 135, 361},
                      AfterOpeningCase{"LimarLate", 67, false, false, 135, 361},
                      AfterOpeningCase{"OtraAtOnce", 0, true, false, 226, 217},
                      AfterOpeningCase{"OtraMidway", 30, true, false, 226, 217},
                      AfterOpeningCase{"LimarThenAbrir", 10, false, true, 226, 217},
                      AfterOpeningCase{"OtraThenAbrir", 10, true, true, 226, 217}),
    [](const ::testing::TestParamInfo<AfterOpeningCase>& tp) { return tp.param.name; });

// LIMAR straight after each opening puts the key in the cutter during the first pass; the codes
// met must be entries 0 to 4 in order, and the fifth opening brings the sign to x 160.
TEST_F(Opening, LimarAfterEveryOpeningStillMeetsEveryLockOnceInOrder) {
  std::vector<Levels> met;
  // One opening a lock at most: a wrong rule ends the loop rather than hangs it.
  for (int opening = 0; opening < 5 && m().abiertos < 5; ++opening) {
    met.push_back(game.code());
    game.openShownLock();
    game.limar();
    game.tick(68);
  }
  ASSERT_EQ(met.size(), 5u);
  ASSERT_EQ(m().abiertos, 5) << "five openings, five locks";
  for (int place = 0; place < 5; ++place) {
    EXPECT_EQ(met[static_cast<std::size_t>(place)], levelCode(entry(place))) << "place " << place;
  }
  EXPECT_EQ(m().letrero->x(), 160);
}

// ---- The end of a game ----------------------------------------------------------------------

struct VerdictCase {
  const char* name;
  int extraTries;  // failed presses of ABRIR
  int extraKeys;   // presses of OTRA LLAVE
  int message;
  int keysAtEnd = 0;  // if set, OTRA LLAVE before the last lock up to this many keys used
};

// Lets gtest print a case by its name instead of the struct's raw bytes.
void PrintTo(const VerdictCase& c, std::ostream* os) { *os << c.name; }

class Verdict : public Opening, public ::testing::WithParamInterface<VerdictCase> {};

// Extra OTRA LLAVE presses come before the first lock, extra tries during its lid's first pass.
// keysAtEnd tops up the keys just before the last lock, pressing at most 10 times. The fifth lock
// is not followed by 68 ticks because it plays no lid.
TEST_P(Verdict, FifthLockShowsTheSignWithItsMessage) {
  const VerdictCase& c = GetParam();
  for (int k = 0; k < c.extraKeys; ++k) {
    game.otra();
  }
  for (int place = 0; place < 5; ++place) {
    if (place == 4 && c.keysAtEnd > 0) {
      ASSERT_LE(m().usadas, c.keysAtEnd) << "the game took more keys than the case wants";
      for (int k = 0; k < 10 && m().usadas < c.keysAtEnd; ++k) {
        game.otra();  // a fresh key: the last lock is cut from it without another
      }
    }
    game.openShownLock();
    if (place == 0) {
      for (int t = 0; t < c.extraTries; ++t) {
        game.abrir();  // the lid's first pass fails them
      }
    }
    if (place < 4) {
      game.tick(68);
    }
  }
  ASSERT_EQ(m().abiertos, 5);
  EXPECT_EQ(m().intentos, 5 + c.extraTries);
  if (c.keysAtEnd > 0) {
    EXPECT_EQ(m().usadas, c.keysAtEnd);
  }
  EXPECT_EQ(m().letrero->x(), 160);
  EXPECT_EQ(m().letrero->y(), 438);
  EXPECT_EQ(m().letrero->currentFrame(), c.message);
  EXPECT_EQ(m().caja_abiertos->text(), "5");
  EXPECT_EQ(m().controlapertura, 0) << "the last lock plays no lid";
  EXPECT_EQ(game.bowFrame(), 2);
  EXPECT_TRUE(keyAt(93, 201));
  // 200 ticks later the sign, its message and the count of locks still hold.
  game.tick(200);
  EXPECT_EQ(m().letrero->currentFrame(), c.message);
  EXPECT_EQ(m().tapa->currentFrame(), 1) << "the lid rests once the last lock's pass is over";
  EXPECT_FALSE(m().tapa->isPlaying());
  EXPECT_EQ(m().abiertos, 5);
}

INSTANTIATE_TEST_SUITE_P(
    Opening, Verdict,
    // At the edges: 5 tries and 5 keys are not too many, 6 are.
    ::testing::Values(VerdictCase{"Clean", 0, 0, 1}, VerdictCase{"SixTries", 1, 0, 2},
                      VerdictCase{"SixKeys", 0, 5, 3}, VerdictCase{"Both", 1, 5, 4},
                      VerdictCase{"ManyOfBoth", 7, 9, 4},
                      VerdictCase{"FiveTriesFiveKeys", 0, 0, 1, 5},
                      VerdictCase{"SixTriesFiveKeys", 1, 0, 2, 5},
                      VerdictCase{"FiveTriesSixKeys", 0, 0, 3, 6},
                      VerdictCase{"SixTriesSixKeys", 1, 0, 4, 6}),
    [](const ::testing::TestParamInfo<VerdictCase>& tp) { return tp.param.name; });

// With the sign up, ABRIR, LIMAR, OTRA LLAVE and a tap over the lock change no counter and leave
// the key in the lock; only REINICIAR zeroes abiertos and moves the sign off to x 1000.
TEST_F(Opening, SignTakesEveryTapButReiniciar) {
  for (int place = 0; place < 5; ++place) {
    game.openShownLock();
    game.tick(68);
  }
  ASSERT_EQ(m().letrero->x(), 160);
  const double tries = m().intentos, keys = m().usadas;
  game.abrir();
  game.limar();
  game.otra();
  game.tap(60, 200);  // over the lock
  EXPECT_EQ(m().intentos, tries);
  EXPECT_EQ(m().usadas, keys);
  EXPECT_TRUE(keyAt(93, 201));
  game.reiniciar();
  EXPECT_EQ(m().abiertos, 0);
  EXPECT_EQ(m().letrero->x(), 1000);
}

}  // namespace
}  // namespace vortamel_fla::testing
