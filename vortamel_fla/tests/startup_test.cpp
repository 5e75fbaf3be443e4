// From the loading frame through the intro to the title screen and JUGAR.
#include <gtest/gtest.h>

#include <cmath>

#include "vortamel_fla/tests/game_fixture.h"

namespace vortamel_fla::testing {
namespace {

TEST(StartUp, LoadingFrameStopsUntilTheCheckPassesThenPlaysOn) {
  Game game;
  EXPECT_EQ(game.root().currentFrame(), 1);
  // Frame 1 stops the root and waits on an ENTER_FRAME check.
  EXPECT_FALSE(game.root().isPlaying()) << "frame 1 stops the root";
  EXPECT_TRUE(game.root().hasEventListener(player::Event::ENTER_FRAME));

  // The movie is held whole, so the first check passes and the root plays on.
  int ticksOnFrameOne = 0;
  // The loop is capped at 10 ticks, so a check that never passes fails the test instead of hanging
  // it.
  while (game.root().currentFrame() == 1 && ticksOnFrameOne < 10) {
    game.tick();
    ++ticksOnFrameOne;
  }
  EXPECT_EQ(game.root().currentFrame(), 2);
  EXPECT_LE(ticksOnFrameOne, 2) << "the loading frame lasted " << ticksOnFrameOne << " ticks";
  EXPECT_TRUE(game.root().isPlaying());
  EXPECT_FALSE(game.root().hasEventListener(player::Event::ENTER_FRAME))
      << "the loading check is removed once it passes";
  EXPECT_TRUE(game.host().errors.empty()) << game.host().errors.front();
}

TEST(StartUp, IntroReachesTheTitle298AdvancesAfterFrameTwoAndWaitsThere) {
  Game game;
  for (int i = 0; i < 10 && game.root().currentFrame() == 1; ++i) {
    game.tick();
  }
  ASSERT_EQ(game.root().currentFrame(), 2);
  const std::uint64_t frameTwo = game.ticks();

  int lastFrame = 2;
  // The loop stops at frame 300, or after 400 ticks, and requires exactly one frame per tick, so
  // it ends 298 ticks after frame 2.
  while (game.root().currentFrame() != 300 && game.ticks() - frameTwo < 400) {
    game.tick();
    ASSERT_EQ(game.root().currentFrame(), lastFrame + 1) << "the intro skipped or repeated";
    lastFrame = game.root().currentFrame();
  }
  EXPECT_EQ(game.ticks() - frameTwo, 298u);
  EXPECT_FALSE(game.root().isPlaying()) << "frame 300 stops the root";

  // After 500 more ticks, the root is still on the title frame.
  game.tick(500);
  EXPECT_EQ(game.root().currentFrame(), 300) << "the title screen waits without limit";
}

TEST(StartUp, GameStateIsUnsetUntilTheGameScreen) {
  Game game;
  game.toTitle();
  MainTimeline& m = game.timeline();
  // Before the game screen, every numeric field is NaN.
  for (double field : {m.abiertos, m.intentos, m.usadas, m.filas, m.clave1, m.clave2, m.clave3,
                       m.clave4, m.clave5, m.posicion, m.controlapertura}) {
    EXPECT_TRUE(std::isnan(field)) << field;
  }
  EXPECT_TRUE(m.abiertostext.isUndefined());
  EXPECT_TRUE(m.intentostext.isUndefined());
  EXPECT_TRUE(m.usadastext.isUndefined());
  EXPECT_TRUE(m.boxName.isNull());
  EXPECT_FALSE(m.matriz);
  EXPECT_FALSE(m.shuffleArr);
  EXPECT_TRUE(m.empezarjuego) << "JUGAR is in its field on the title screen";
  // None of the game screen's children is set yet.
  EXPECT_FALSE(m.llave || m.tapa || m.letrero || m.cortadora || m.boton_abrir || m.caja_abiertos ||
               m.cierre1 || m.cierre5);
}

// Taps on the loading frame and in the intro lead nowhere.
TEST(StartUp, TapsBeforeTheTitleDoNothing) {
  Game game;
  for (int i = 0; i < 400 && game.root().currentFrame() < 300; ++i) {
    // One tap at JUGAR's spot and one at a point that varies over x 40..279 and y 0..479.
    game.tap(160, 366);
    game.tap(40 + (i * 37) % 240, (i * 53) % 480);
    game.tick();
  }
  EXPECT_EQ(game.root().currentFrame(), 300);
  // 300 = the loading frame's 2 ticks plus the intro's 298, the same count as without taps.
  EXPECT_EQ(game.ticks(), 300u) << "the taps neither sped up nor held up the intro";
  EXPECT_TRUE(game.host().errors.empty()) << game.host().errors.front();
}

struct JugarCase {
  const char* name;
  double pressX, pressY, releaseX, releaseY;
  int frameAfter;
};

class Jugar : public ::testing::TestWithParam<JugarCase> {};

// The game starts only when both the press and the release land on JUGAR. Off-centre points inside
// the button, such as (122, 350) and (198, 382), still count.
TEST_P(Jugar, OnlyAWholeClickStartsTheGame) {
  const JugarCase& c = GetParam();
  Game game;
  game.toTitle();
  game.press(c.pressX, c.pressY);
  game.release(c.releaseX, c.releaseY);
  EXPECT_EQ(game.root().currentFrame(), c.frameAfter);
  game.tick(3);
  EXPECT_EQ(game.root().currentFrame(), c.frameAfter);
  EXPECT_FALSE(game.root().isPlaying());
  // After a broken click, the title is still live, and a later whole click still starts the game.
  if (c.frameAfter == 300) {
    game.tap(160, 366);  // the next whole click does
    EXPECT_EQ(game.root().currentFrame(), 301);
  }
  EXPECT_FALSE(game.root().isPlaying()) << "the game screen keeps the root stopped";
  EXPECT_TRUE(game.host().errors.empty()) << game.host().errors.front();
}

INSTANTIATE_TEST_SUITE_P(
    StartUp, Jugar,
    ::testing::Values(JugarCase{"Click", 160, 366, 160, 366, 301},
                      JugarCase{"ClickNearTheEdge", 122, 350, 198, 382, 301},
                      JugarCase{"ReleasedOffTheButton", 160, 366, 160, 300, 300},
                      JugarCase{"PressedOffReleasedOn", 160, 300, 160, 366, 300},
                      JugarCase{"BesideTheButton", 100, 366, 100, 366, 300}),
    [](const ::testing::TestParamInfo<JugarCase>& tp) { return tp.param.name; });

TEST(StartUp, GameScreenEnteredOnceAndForGood) {
  Game game;
  game.start();
  // JUGAR has left the stage, so a tap at its old spot, even 200 ticks later, leaves the root
  // stopped on frame 301.
  EXPECT_FALSE(game.timeline().empezarjuego && game.timeline().empezarjuego->stage())
      << "JUGAR has left the stage";
  game.tap(160, 366);
  game.tick(200);
  EXPECT_EQ(game.root().currentFrame(), 301);
  EXPECT_FALSE(game.root().isPlaying());
}

}  // namespace
}  // namespace vortamel_fla::testing
