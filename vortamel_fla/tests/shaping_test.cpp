// LIMAR, the arrows, RECORTAR and the cutting machine.
#include <gtest/gtest.h>

#include "vortamel_fla/tests/game_fixture.h"

namespace vortamel_fla::testing {
namespace {

// Every test starts on the game screen with seed 3 and the lid at rest, and ends by requiring that
// the host logged no errors.
class Shaping : public ::testing::Test {
 protected:
  void SetUp() override {
    game.start();
    game.tick(100);  // the lid's first pass is over
  }
  void TearDown() override {
    EXPECT_TRUE(game.host().errors.empty()) << game.host().errors.front();
  }
  MainTimeline& m() { return game.timeline(); }
  void expectAt(const player::DisplayObject& object, double x, double y, const char* what) {
    EXPECT_EQ(object.x(), x) << what;
    EXPECT_EQ(object.y(), y) << what;
  }
  // Frame 1 is the cutter at rest.
  int cutter() { return m().cortadora->currentFrame(); }
  // Segment 1 cut at a press on RECORTAR whose finger lifts away from it.
  void cutOnceAndSlideOff() {
    game.limar();
    game.derecha();
    // After LIMAR and one arrow, RECORTAR stands at (200, 457); the release at (20, 300) is off
    // it.
    game.press(200, 457);
    game.release(20, 300);
  }

  Game game{3};
};

TEST_F(Shaping, LimarTakesTheKeyIntoTheCutterAndBringsUpTheControls) {
  // The tap lands on LIMAR, which then leaves for (155, -100), and RECORTAR takes its place.
  game.tap(200, 457);  // LIMAR in the button row
  expectAt(*m().llave, 135, 361, "key");
  expectAt(*m().boton_limar, 155, -100, "LIMAR");
  expectAt(*m().boton_recortar, 200, 457, "RECORTAR");
  expectAt(*m().boton_der, 200, 433, ">>>");
  expectAt(*m().boton_izq, 120, 433, "<<<");
  EXPECT_EQ(m().posicion, 0) << "no segment is selected yet";
  EXPECT_EQ(cutter(), 1);
}

// Segments 1..5 put the key at x 135, 149, 163, 176 and 195, with y 357, against y 361 with
// nothing selected. The arrows stop at 5 and at 1, and cannot go back to 0.
TEST_F(Shaping, ArrowsWalkTheSegmentsWithinOneToFive) {
  game.limar();
  game.izquierda();  // "<<<" with nothing selected does nothing
  EXPECT_EQ(m().posicion, 0);
  expectAt(*m().llave, 135, 361, "key after <<< at 0");

  struct Step {
    bool right;
    int posicion;
    double keyX;
  };
  const Step steps[] = {{true, 1, 135},  {true, 2, 149},  {true, 3, 163},  {true, 4, 176},
                        {true, 5, 195},  {true, 5, 195},  {false, 4, 176}, {false, 3, 163},
                        {false, 2, 149}, {false, 1, 135}, {false, 1, 135}};
  int i = 0;
  for (const Step& s : steps) {
    if (s.right) {
      game.derecha();
    } else {
      game.izquierda();
    }
    EXPECT_EQ(m().posicion, s.posicion) << "step " << i;
    EXPECT_EQ(m().llave->x(), s.keyX) << "step " << i;
    EXPECT_EQ(m().llave->y(), 357) << "step " << i;
    ++i;
  }
}

struct CutCase {
  int segment;
  int presses;
  int level;
};

class Cut : public Shaping, public ::testing::WithParamInterface<CutCase> {};

// Each press raises the selected segment by one level, capped at 5. For example, 9 presses on
// segment 5 give 1 + 9 = 10, which is capped to 5.
TEST_P(Cut, EachPressCutsTheSelectedSegmentOneLevelUpToFive) {
  const CutCase& c = GetParam();
  game.limar();
  for (int n = 0; n < c.segment; ++n) {
    game.derecha();
  }
  for (int p = 0; p < c.presses; ++p) {
    game.recortar();
    game.tick();
  }
  Levels expected{1, 1, 1, 1, 1};
  // Segments are numbered from 1, while the level array is indexed from 0.
  expected[c.segment - 1] = c.level;
  EXPECT_EQ(game.keyLevels(), expected) << describe(game.keyLevels());
}

INSTANTIATE_TEST_SUITE_P(Shaping, Cut,
                         ::testing::Values(CutCase{1, 1, 2}, CutCase{1, 4, 5}, CutCase{2, 2, 3},
                                           CutCase{3, 3, 4}, CutCase{4, 5, 5}, CutCase{5, 9, 5}));

// With posicion 0, RECORTAR neither cuts nor starts the cutter.
TEST_F(Shaping, RecortarWithNothingSelectedNeitherCutsNorRuns) {
  game.limar();
  game.recortar();
  game.tick(5);
  EXPECT_EQ(game.keyLevels(), (Levels{1, 1, 1, 1, 1}));
  EXPECT_EQ(cutter(), 1);
  EXPECT_FALSE(m().cortadora->isPlaying());
}

TEST_F(Shaping, HeldCutLoopsTheCutterAndCutsOnceThenAReleaseOnRecortarStopsIt) {
  game.limar();
  game.derecha();
  game.derecha();
  game.derecha();
  game.press(200, 457);
  // The cut happens at the press itself, before any tick.
  EXPECT_EQ(game.keyLevels(), (Levels{1, 1, 2, 1, 1})) << "cut at the press";
  EXPECT_EQ(cutter(), 2);
  int previous = cutter();
  int wraps = 0;
  // While RECORTAR is held, the cutter runs through frames 2..12 and then back to 2. Eleven frames
  // over 40 ticks give at least 3 wraps, each one with no further cut.
  for (int t = 0; t < 40; ++t) {
    game.tick();
    const int frame = cutter();
    ASSERT_GE(frame, 2) << "tick " << t;
    ASSERT_LE(frame, 12) << "tick " << t;
    if (frame == 2) {
      ++wraps;
    } else {
      ASSERT_EQ(frame, previous + 1) << "tick " << t;
    }
    previous = frame;
  }
  EXPECT_GE(wraps, 3) << "the bar runs again from frame 2";
  EXPECT_EQ(game.keyLevels(), (Levels{1, 1, 2, 1, 1})) << "holding cuts no further";
  // Releasing on RECORTAR puts the cutter back on frame 1 and stops it.
  game.release(200, 457);
  EXPECT_EQ(cutter(), 1);
  EXPECT_FALSE(m().cortadora->isPlaying());
}

TEST_F(Shaping, ReleaseAwayFromRecortarLeavesTheCutterRunning) {
  cutOnceAndSlideOff();
  game.tick(7);
  EXPECT_NE(cutter(), 1);
  EXPECT_TRUE(m().cortadora->isPlaying());

  // ABRIR, OTRA LLAVE and REINICIAR leave it running.
  game.abrir();
  game.tick(3);
  game.otra();
  game.tick(3);
  // REINICIAR resets the earlier cut but not the running cutter.
  game.reiniciar();
  game.tick(3);
  EXPECT_TRUE(m().cortadora->isPlaying());
  EXPECT_NE(cutter(), 1);

  // Nothing selected: RECORTAR does not stop it either.
  game.limar();
  game.recortar();
  game.tick();
  EXPECT_TRUE(m().cortadora->isPlaying());

  // With a segment selected, a press and release stop it, at the price of one cut.
  game.derecha();
  game.recortar();
  EXPECT_EQ(cutter(), 1);
  EXPECT_FALSE(m().cortadora->isPlaying());
  // The reset cleared the first cut, so {2, 1, 1, 1, 1} is the single cut made by this press of
  // RECORTAR.
  EXPECT_EQ(game.keyLevels(), (Levels{2, 1, 1, 1, 1}));
}

TEST_F(Shaping, ReleaseOnRecortarWithoutAPressStopsTheCutterAndCutsNothing) {
  cutOnceAndSlideOff();
  game.tick(4);
  // A press away from RECORTAR followed by a release on it stops the cutter. The levels keep only
  // the cut from cutOnceAndSlideOff.
  game.press(20, 300);
  game.release(200, 457);
  EXPECT_EQ(cutter(), 1);
  EXPECT_FALSE(m().cortadora->isPlaying());
  EXPECT_EQ(game.keyLevels(), (Levels{2, 1, 1, 1, 1}));
}

TEST_F(Shaping, ControlsCannotBeReachedBeforeLimar) {
  // Where the arrows stand while the key is shaped; now they wait below the stage.
  for (auto [x, y] : {std::pair{200.0, 413.5}, {120.0, 413.5}}) {
    game.tap(x, y);
  }
  EXPECT_EQ(m().posicion, 0);
  EXPECT_EQ(game.keyLevels(), (Levels{1, 1, 1, 1, 1}));
  expectAt(*m().llave, 226, 217, "key");
}

TEST_F(Shaping, SecondTapOnLimarLandsOnRecortarAndDoesNothing) {
  game.tap(200, 457);
  // After the first tap, RECORTAR stands where LIMAR was. The second tap is therefore a RECORTAR
  // with nothing selected.
  game.tap(200, 457);
  EXPECT_EQ(m().posicion, 0);
  EXPECT_EQ(game.keyLevels(), (Levels{1, 1, 1, 1, 1}));
  EXPECT_EQ(cutter(), 1);
}

TEST_F(Shaping, LimarAfterAFailedTryKeepsTheCutsAndTurnsTheBowBrass) {
  game.showLevel(0);
  game.tick(100);
  game.cutTo({3, 1, 2, 1, 1});
  game.abrir();
  // The failed try leaves the bow on frame 3. LIMAR puts it back on frame 1 but keeps the cuts.
  ASSERT_EQ(game.bowFrame(), 3) << "the try failed";
  game.limar();
  EXPECT_EQ(game.bowFrame(), 1);
  EXPECT_EQ(game.keyLevels(), (Levels{3, 1, 2, 1, 1}));
  expectAt(*m().llave, 135, 361, "key");
}

}  // namespace
}  // namespace vortamel_fla::testing
