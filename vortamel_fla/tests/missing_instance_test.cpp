// A movie that lacks a named instance the game uses: the player's
// null-reference error ends the script or handler at that step, what came
// before stays done, and the game goes on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "vortamel_fla/tests/game_fixture.h"

namespace vortamel_fla::testing {
namespace {

// The built movie without the root's placement of `name`.
swf::Movie movieWithout(const std::string& name) {
  swf::Movie movie = builtMovie();
  const auto placed = [&name](const swf::Tag& tag) {
    const auto* place = std::get_if<swf::PlaceObject>(&tag.body);
    return place != nullptr && place->name == name;
  };
  const auto before = movie.tags.size();
  movie.tags.erase(std::remove_if(movie.tags.begin(), movie.tags.end(), placed), movie.tags.end());
  EXPECT_EQ(movie.tags.size(), before - 1) << name << " is placed once on the root";
  return movie;
}

TEST(MissingInstance, SetUpStopsAtTheFirstStepThatNeedsIt) {
  Game game(movieWithout("boton_otra"), builtMovieLength());
  game.start();
  ASSERT_EQ(game.host().errors.size(), 1u) << "one error, from the set-up";
  EXPECT_NE(game.host().errors[0].find("null"), std::string::npos) << game.host().errors[0];

  MainTimeline& m = game.timeline();
  // Steps 1 to 16 are done ...
  EXPECT_EQ(m.abiertos, 0);
  EXPECT_EQ(m.posicion, 0);
  EXPECT_EQ(m.boxName.toString(), "llave");
  EXPECT_EQ(m.tapa->currentFrame(), 2) << "the first lock was built";
  // ... and nothing after the step that attaches OTRA LLAVE.
  EXPECT_TRUE(std::isnan(m.controlapertura));
  game.tick(100);

  // What was attached works ...
  game.limar();
  EXPECT_EQ(m.llave->x(), 135);
  game.derecha();
  game.recortar();
  EXPECT_EQ(game.keyLevels(), (Levels{2, 1, 1, 1, 1}));
  // ... ABRIR and REINICIAR, attached after the failing step, have no listener.
  game.abrir();
  EXPECT_EQ(m.intentos, 0);
  game.reiniciar();
  EXPECT_EQ(m.llave->x(), 135);
  EXPECT_EQ(game.keyLevels(), (Levels{2, 1, 1, 1, 1}));
}

TEST(MissingInstance, HandlerEndsAtTheMissingStepAndTheGameGoesOn) {
  Game game;
  game.start();
  game.tick(100);
  MainTimeline& m = game.timeline();
  const player::Ref<player::SimpleButton> izq = m.boton_izq;
  m.boton_izq = nullptr;  // as if the movie had no "<<<"
  game.limar();           // steps 1 to 5 done, step 6 fails
  ASSERT_EQ(game.host().errors.size(), 1u);
  EXPECT_EQ(m.llave->x(), 135);
  EXPECT_EQ(m.boton_der->y(), 433);
  EXPECT_EQ(izq->y(), 545.45) << "the step that failed did nothing";
  game.derecha();
  EXPECT_EQ(m.posicion, 1) << "the next handler runs as usual";
  m.boton_izq = izq;
}

}  // namespace
}  // namespace vortamel_fla::testing
