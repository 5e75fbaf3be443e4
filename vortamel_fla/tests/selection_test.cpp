// Selecting the texts a player may select: the title, the counter labels,
// the counters and the end messages. Selecting never changes the game; the
// credits keep their link and select nothing.
#include <gtest/gtest.h>

#include "vortamel_fla/tests/game_fixture.h"

namespace vortamel_fla::testing {
namespace {

struct Drag {
  const char* what;
  double x0, y0, x1, y1;
  const char* selected;  // by the drag
  const char* word;      // by a double click where the drag started
};

// Across each selectable field of the game screen, from its left edge to
// its right edge.
const Drag kGameScreen[] = {
    {"the title", 131, 105, 295, 105, "vortamelía", "vortamelía"},
    {"the first counter label", 2, 23, 163, 23, "Abiertos de 5:", "Abiertos"},
    {"the second counter label", 2, 52, 163, 52, "Llaves usadas", "Llaves"},
    {"the third counter label", 217, 23, 315, 23, "Intentos", "Intentos"},
    {"the locks opened", 170, 23, 209, 23, "0", "0"},
    {"the keys used", 170, 52, 209, 52, "1", "1"},
    {"the attempts", 223, 52, 310, 52, "0", "0"},
};

class Selecting : public ::testing::TestWithParam<Drag> {
 protected:
  void SetUp() override {
    game.start();
    game.tick(100);
  }
  void TearDown() override {
    EXPECT_TRUE(game.host().errors.empty()) << game.host().errors.front();
  }
  Game game{7};
};

TEST_P(Selecting, ADragSelectsTheTextAndADoubleClickAWordAndTheGameStaysAsItWas) {
  const Drag& d = GetParam();
  const std::string before = snapshot(game);
  game.drag(d.x0, d.y0, d.x1, d.y1);
  EXPECT_EQ(game.selection(), d.selected);
  game.tick(20);
  game.tap(d.x0 + 3, d.y0);
  game.tap(d.x0 + 3, d.y0);
  EXPECT_EQ(game.selection(), d.word);
  game.tick(3);
  EXPECT_EQ(snapshot(game), before);
  game.tap(300, 300);  // elsewhere: on the machine's picture
  EXPECT_EQ(game.selection(), "");
  EXPECT_EQ(snapshot(game), before);
}

INSTANTIATE_TEST_SUITE_P(GameScreen, Selecting, ::testing::ValuesIn(kGameScreen),
                         [](const ::testing::TestParamInfo<Drag>& p) {
                           std::string name;
                           for (const char* c = p.param.what; *c != 0; ++c) {
                             if (std::isalnum(static_cast<unsigned char>(*c)) != 0) {
                               name += *c;
                             }
                           }
                           return name;
                         });

TEST(Selection, ADragAcrossTheTitleScreensTitleSelectsItAndStartsNoGame) {
  Game game;
  game.toTitle();
  game.drag(80, 177, 240, 177);
  EXPECT_EQ(game.selection(), "vortamelía");
  game.tick(30);
  EXPECT_EQ(game.root().currentFrame(), 300);
  game.tap(160, 366);  // JUGAR still starts the game, and the selection goes
  EXPECT_EQ(game.root().currentFrame(), 301);
  EXPECT_EQ(game.selection(), "");
}

TEST(Selection, ATapOnTheCreditsOpensTheirLinkAndSelectsNothing) {
  Game game;
  game.toTitle();
  game.drag(120, 434, 200, 434);
  game.tap(160, 434);
  game.tap(160, 434);
  EXPECT_EQ(game.selection(), "");
  EXPECT_EQ(game.host().links.size(), 3u)
      << "the drag's press and release, then each tap, on the link of one line: three clicks";
}

TEST(Selection, TheEndMessagesCanBeSelectedAndTheSignStays) {
  Game game(3);
  game.start();
  game.tick(100);
  for (int place = 0; place < 5; ++place) {
    game.openShownLock();
    game.tick(68);
  }
  ASSERT_EQ(game.timeline().letrero->x(), 160);
  game.tick(100);  // the lid's last pass is over
  const std::string before = snapshot(game);
  game.drag(55, 200, 266, 340);
  EXPECT_GT(game.selection().size(), 20u) << game.selection();
  game.tick(10);
  EXPECT_EQ(snapshot(game), before);
  game.reiniciar();  // REINICIAR still restarts
  EXPECT_EQ(game.timeline().letrero->x(), 1000);
  EXPECT_EQ(game.selection(), "");
}

}  // namespace
}  // namespace vortamel_fla::testing
