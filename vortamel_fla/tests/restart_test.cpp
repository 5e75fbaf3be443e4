// OTRA LLAVE and REINICIAR, from every state a game can be in.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

#include "vortamel_fla/tests/game_fixture.h"

namespace vortamel_fla::testing {
namespace {

// Checks the state a fresh key must be in after OTRA LLAVE or REINICIAR. The key is back at (226,
// 217) with all five segments at level 1 and bow frame 1. No segment is selected, and LIMAR is
// back in the button row at (200, 457).
void expectKeyFreshAtRest(Game& game) {
  MainTimeline& m = game.timeline();
  EXPECT_EQ(m.llave->x(), 226);
  EXPECT_EQ(m.llave->y(), 217);
  EXPECT_EQ(game.keyLevels(), (Levels{1, 1, 1, 1, 1})) << describe(game.keyLevels());
  EXPECT_EQ(game.bowFrame(), 1);
  EXPECT_EQ(m.posicion, 0);
  EXPECT_EQ(m.boton_limar->x(), 200);
  EXPECT_EQ(m.boton_limar->y(), 457);
  EXPECT_EQ(m.boton_recortar->x(), 155);
  // The three shaping controls are parked at y -100, above the stage. This differs from the layout
  // right after JUGAR, where the set-up test finds them below the stage (y 576.5 and 545.45).
  EXPECT_EQ(m.boton_recortar->y(), -100);
  EXPECT_EQ(m.boton_der->x(), 201);
  EXPECT_EQ(m.boton_der->y(), -100);
  EXPECT_EQ(m.boton_izq->x(), 105);
  EXPECT_EQ(m.boton_izq->y(), -100);
}

// A state a game can be in when OTRA LLAVE or REINICIAR is pressed.
struct GameState {
  // Used as the suffix of each instantiated test's name, so it must hold only characters that are
  // valid in a test name.
  const char* name;
  // Drives a game that has just passed start() into the state; it is run on the test's own Game.
  std::function<void(Game&)> reach;
};

// Seven states, each reached through the same calls a player would make. Most begin with tick(100)
// so that the lid's first pass is over before the rest happens.
const GameState kStates[] = {
    {"JustStarted", [](Game&) {}},
    {"AtRestAfterThePass", [](Game& g) { g.tick(100); }},
    {"InTheCutterCut",
     [](Game& g) {
       g.tick(100);
       // Leaves the key half shaped, with segments 1 and 2 cut.
       g.cutTo({3, 2, 1, 1, 1});
     }},
    {"InTheLockAfterAFailedTry",
     [](Game& g) {
       g.tick(100);
       g.showLevel(0);
       // Cuts a key for the lock shown as level 0, then tries it with ABRIR so that a try has been
       // counted.
       g.cutTo({2, 1, 1, 1, 1});
       g.abrir();
     }},
    {"FirstPassAfterAnOpening",
     [](Game& g) {
       g.tick(100);
       g.openShownLock();
       // Only 20 ticks after the opening, against 80 in the next state, so the two states catch
       // the lid at different points of its passes after a lock opens.
       g.tick(20);
     }},
    {"SecondPassAfterAnOpening",
     [](Game& g) {
       g.tick(100);
       g.openShownLock();
       g.tick(80);
     }},
    {"CutterLeftRunning",
     [](Game& g) {
       g.tick(100);
       g.limar();
       g.derecha();
       // After LIMAR and one arrow, RECORTAR stands at (200, 457). The press cuts segment 1, and
       // releasing at (10, 300), away from the button, leaves the cutter running.
       g.press(200, 457);
       g.release(10, 300);
     }},
};

// OTRA LLAVE tested from each state in kStates.
class Another : public ::testing::TestWithParam<GameState> {};

TEST_P(Another, FreshKeyAtRestAndOneMoreKeyUsed) {
  Game game(21);
  game.start();
  GetParam().reach(game);
  MainTimeline& m = game.timeline();
  // These fields are doubles, so they are compared as doubles after the press.
  const double opened = m.abiertos, tries = m.intentos, keys = m.usadas, flag = m.controlapertura;
  const Levels code = game.code();
  // Recorded so that the CutterLeftRunning state checks the cutter keeps playing, while every
  // other state checks it stays stopped.
  const bool cutterRunning = m.cortadora->isPlaying();

  game.otra();
  expectKeyFreshAtRest(game);
  EXPECT_EQ(m.usadas, keys + 1);
  // The counter box must show the same text that player::toString gives for the new count.
  EXPECT_EQ(m.caja_usadas->text(), player::toString(keys + 1));
  EXPECT_EQ(m.abiertos, opened);
  EXPECT_EQ(m.intentos, tries);
  EXPECT_EQ(m.controlapertura, flag) << "an opening under way still hands over";
  EXPECT_EQ(game.code(), code);
  EXPECT_EQ(m.cortadora->isPlaying(), cutterRunning) << "the cutter is not touched";
  // gtest evaluates the streamed message only when the expectation fails, so front() is read only
  // from a non-empty error list.
  EXPECT_TRUE(game.host().errors.empty()) << game.host().errors.front();
}

// Each instance takes its name from GameState::name, for example Restart/Another.JustStarted/....
INSTANTIATE_TEST_SUITE_P(Restart, Another, ::testing::ValuesIn(kStates),
                         [](const ::testing::TestParamInfo<GameState>& tp) {
                           return tp.param.name;
                         });

// The count starts at 1 after start(), so the k-th press of OTRA LLAVE in the loop brings it to k,
// here up to 40.
TEST(Another, CountsEveryKeyWithoutLimit) {
  Game game;
  game.start();
  for (int k = 2; k <= 40; ++k) {
    game.otra();
    ASSERT_EQ(game.timeline().usadas, k);
    // Whole counts must show without a decimal part, exactly as std::to_string prints an int.
    ASSERT_EQ(game.timeline().caja_usadas->text(), std::to_string(k));
  }
}

class Restart : public ::testing::TestWithParam<GameState> {};

// Checks a fresh game after REINICIAR: the counters are zeroed, the sign is moved to x 1000 on
// frame 1, the lid has restarted its pass at frame 2, and the key is fresh. signY is passed in
// because the sign keeps whatever y it had before the restart.
void expectNewGame(Game& game, double signY) {
  MainTimeline& m = game.timeline();
  EXPECT_EQ(m.abiertos, 0);
  EXPECT_EQ(m.intentos, 0);
  EXPECT_EQ(m.usadas, 1);
  EXPECT_EQ(m.controlapertura, 0);
  EXPECT_EQ(m.caja_abiertos->text(), "0");
  EXPECT_EQ(m.caja_intentos->text(), "0");
  EXPECT_EQ(m.caja_usadas->text(), "1");
  EXPECT_EQ(m.letrero->x(), 1000);
  EXPECT_EQ(m.letrero->y(), signY) << "the sign keeps its y";
  EXPECT_EQ(m.letrero->currentFrame(), 1);
  EXPECT_EQ(m.tapa->currentFrame(), 2);
  EXPECT_TRUE(m.tapa->isPlaying());
  expectKeyFreshAtRest(game);
  // The code must come from entry 0 of the order; since REINICIAR draws a new order, this is the
  // newly drawn entry 0.
  EXPECT_EQ(game.code(), levelCode(static_cast<int>((*m.shuffleArr)[0].id)));
}

TEST_P(Restart, NewGameFromAnyState) {
  Game game(33);
  game.start();
  GetParam().reach(game);
  game.reiniciar();
  // 431.25 is the sign's y on the set-up screen; none of the states in kStates moves it.
  expectNewGame(game, 431.25);
  const Levels first = game.code();

  // The lid makes one pass over the new lock, and nothing is skipped.
  game.tick(68);
  EXPECT_EQ(game.code(), first);
  EXPECT_EQ(game.timeline().abiertos, 0);
  // The 69th tick after the restart brings the lid to frame 1 and stops it. Through the first 68
  // ticks, the code and the count of opened locks stay as they were.
  game.tick();
  EXPECT_EQ(game.timeline().tapa->currentFrame(), 1);
  EXPECT_FALSE(game.timeline().tapa->isPlaying());

  // The buttons still have one listener each.
  game.otra();
  // A single press of OTRA LLAVE counts exactly one key, and a single ABRIR exactly one try; a
  // listener added twice by the restart would count two.
  EXPECT_EQ(game.timeline().usadas, 2);
  game.abrir();
  EXPECT_EQ(game.timeline().intentos, 1);
  EXPECT_TRUE(game.host().errors.empty()) << game.host().errors.front();
}

INSTANTIATE_TEST_SUITE_P(Restart, Restart, ::testing::ValuesIn(kStates),
                         [](const ::testing::TestParamInfo<GameState>& tp) {
                           return tp.param.name;
                         });

// A game with five extra keys and one extra try ends on sign frame 4, and the sign's y becomes
// 438.
TEST(Restart, FromTheEndSignBackToTheFirstMessage) {
  Game game(44);
  game.start();
  game.tick(100);
  for (int k = 0; k < 5; ++k) {
    game.otra();
  }
  for (int place = 0; place < 5; ++place) {
    game.openShownLock();
    if (place == 0) {
      game.abrir();
    }
    game.tick(68);
  }
  ASSERT_EQ(game.timeline().letrero->currentFrame(), 4);
  // After REINICIAR, a game played with no extra keys or tries ends on frame 1 at (160, 438). This
  // shows the counts that chose frame 4 were reset.
  game.reiniciar();
  expectNewGame(game, 438);

  // A clean game now ends on the first message.
  game.tick(100);
  for (int place = 0; place < 5; ++place) {
    game.openShownLock();
    game.tick(68);
  }
  EXPECT_EQ(game.timeline().letrero->currentFrame(), 1);
  EXPECT_EQ(game.timeline().letrero->x(), 160);
  EXPECT_EQ(game.timeline().letrero->y(), 438);
}

// Each of the 40 iterations records the current order and then restarts. More than 10 distinct
// orders, out of 120, shows that the restart draws again.
TEST(Restart, DrawsANewOrderEachTime) {
  Game game(55);
  game.start();
  std::set<std::vector<std::uint32_t>> orders;
  for (int r = 0; r < 40; ++r) {
    std::vector<std::uint32_t> ids;
    for (const LevelEntry& e : *game.timeline().shuffleArr) {
      ids.push_back(e.id);
    }
    orders.insert(ids);
    game.reiniciar();
  }
  EXPECT_GT(orders.size(), 10u);
}

}  // namespace
}  // namespace vortamel_fla::testing
