// The pointer off the stage, where the game parks its controls: above it,
// below it and right of it. Whatever is parked there cannot be pressed.
#include <gtest/gtest.h>

#include "vortamel_fla/tests/game_fixture.h"

namespace vortamel_fla::testing {
namespace {

struct OffStageTap {
  const char* what;
  double x, y;
};

// Taps on the faces of the parked controls and past every edge.
const OffStageTap kTaps[] = {
    {"on >>> parked below", 201, 530},
    {"on <<< parked below", 106, 530},
    {"on RECORTAR parked below", 150, 576},
    {"on >>> parked above", 201, -110},
    {"on <<< parked above", 105, -110},
    {"on LIMAR or RECORTAR parked above", 155, -100},
    {"on the end sign parked right", 506, 300},
    {"left of the lock", -5, 150},
    {"just above", 160, -0.5},
    {"just below", 200, 480.5},
    {"just left", -0.5, 457},
    {"just right", 320.5, 457},
};

// After the set-up (controls below), after LIMAR (LIMAR above), and after
// OTRA LLAVE (every cutting control above).
enum class Moment { Opened, Shaping, AnotherKey };

struct OffStageCase {
  Moment moment;
  const char* name;
};

class OffStage : public ::testing::TestWithParam<OffStageCase> {
 protected:
  void SetUp() override {
    game.start();
    game.tick(100);
    if (GetParam().moment != Moment::Opened) {
      game.limar();
      game.derecha();
    }
    if (GetParam().moment == Moment::AnotherKey) {
      game.otra();
    }
  }
  void TearDown() override {
    EXPECT_TRUE(game.host().errors.empty()) << game.host().errors.front();
  }
  Game game{51};
};

TEST_P(OffStage, TapsPressesMovesAndReleasesThereChangeNothing) {
  const std::string before = snapshot(game);
  for (const OffStageTap& tap : kTaps) {
    game.tap(tap.x, tap.y);
    game.tick();
    game.press(tap.x, tap.y);
    game.move(tap.x + 1, tap.y + 1);
    game.release(tap.x, tap.y);
    game.tick();
    EXPECT_EQ(snapshot(game), before) << tap.what;
  }
}

INSTANTIATE_TEST_SUITE_P(AtEveryMoment, OffStage,
                         ::testing::Values(OffStageCase{Moment::Opened, "controlsBelow"},
                                           OffStageCase{Moment::Shaping, "limarAbove"},
                                           OffStageCase{Moment::AnotherKey, "allControlsAbove"}),
                         [](const ::testing::TestParamInfo<OffStageCase>& p) {
                           return std::string(p.param.name);
                         });

// A player's report, replayed: taps where the parked arrows and RECORTAR are
// drawn put the key into the cutter without LIMAR and cut it.
TEST(OffStageReport, ParkedControlsNeitherMoveNorCutTheKey) {
  Game game(51);
  game.tick(320);
  game.tap(160, 366);  // JUGAR
  game.tick(70);
  const std::string opened = snapshot(game);
  game.tap(201, 530);  // on ">>>" below the stage
  EXPECT_EQ(snapshot(game), opened);
  EXPECT_EQ(game.timeline().posicion, 0);

  game.tap(40, 457);  // OTRA LLAVE: the controls park above the stage
  const std::string anotherKey = snapshot(game);
  game.tap(201, -110);  // on ">>>" above
  game.tap(201, -110);
  game.tap(155, -100);  // on RECORTAR above
  EXPECT_EQ(snapshot(game), anotherKey);
  EXPECT_EQ(game.keyLevels(), (Levels{1, 1, 1, 1, 1}));
  EXPECT_EQ(game.timeline().boton_limar->y(), 457) << "LIMAR still in the row";
  EXPECT_TRUE(game.host().errors.empty());
}

// A press on RECORTAR whose release comes off the stage, on every side, is a
// release away from it: the cut is made at the press and the cutter runs on.
TEST(OffStageRelease, AfterAPressOnRecortarLeavesTheCutterRunning) {
  const OffStageTap releases[] = {{"below", 200, 600},
                                  {"above, on the parked LIMAR", 155, -100},
                                  {"left", -40, 457},
                                  {"right", 360, 457}};
  for (const OffStageTap& at : releases) {
    Game game(3);
    game.start();
    game.tick(100);
    game.limar();
    game.derecha();
    game.press(200, 457);
    game.move(at.x, at.y);
    game.release(at.x, at.y);
    game.tick(7);
    EXPECT_EQ(game.keyLevels(), (Levels{2, 1, 1, 1, 1})) << at.what;
    EXPECT_TRUE(game.timeline().cortadora->isPlaying()) << at.what;
    EXPECT_NE(game.timeline().cortadora->currentFrame(), 1) << at.what;
    EXPECT_EQ(game.timeline().boton_recortar->state(), player::SimpleButton::State::Up) << at.what;
  }
}

}  // namespace
}  // namespace vortamel_fla::testing
