// The twelve classes as the movie's bindings find them: each name gives an
// object of its class, and in a game played from the loading frame to the
// end sign each class's scripts run on entering their frames, and no others.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <typeindex>
#include <vector>

#include "player/class_registry.h"
#include "vortamel_fla/class_names.h"
#include "vortamel_fla/register_classes.h"
#include "vortamel_fla/s_22.h"
#include "vortamel_fla/s_35.h"
#include "vortamel_fla/s_42.h"
#include "vortamel_fla/s_43.h"
#include "vortamel_fla/s_46.h"
#include "vortamel_fla/s_47.h"
#include "vortamel_fla/s_48.h"
#include "vortamel_fla/s_49.h"
#include "vortamel_fla/s_50.h"
#include "vortamel_fla/s_52.h"
#include "vortamel_fla/s_54.h"
#include "vortamel_fla/tests/game_fixture.h"

namespace vortamel_fla {
namespace {

struct ClassCase {
  const char* name;
  std::type_index type;
  std::set<int> scriptFrames;  // frames counted from 1
};

const std::vector<ClassCase>& classCases() {
  static const std::vector<ClassCase> cases = {
      {class_names::kMainTimeline, typeid(MainTimeline), {1, 138, 300, 301}},
      {class_names::kS22, typeid(S_22), {125}},
      {class_names::kS35, typeid(S_35), {1, 12}},
      {class_names::kS42, typeid(S_42), {1}},
      {class_names::kS43, typeid(S_43), {1}},
      {class_names::kS46, typeid(S_46), {1}},
      {class_names::kS47, typeid(S_47), {1}},
      {class_names::kS48, typeid(S_48), {1}},
      {class_names::kS49, typeid(S_49), {1}},
      {class_names::kS50, typeid(S_50), {1}},
      {class_names::kS52, typeid(S_52), {1, 70}},
      {class_names::kS54, typeid(S_54), {1}},
  };
  return cases;
}

TEST(Classes, EachNameMakesAnObjectOfItsClass) {
  player::ClassRegistry registry;
  registerClasses(registry);
  for (const ClassCase& c : classCases()) {
    const player::ClassRegistry::Factory* factory = registry.find(c.name);
    ASSERT_NE(factory, nullptr) << c.name;
    const std::shared_ptr<player::MovieClip> clip = (*factory)();
    ASSERT_NE(clip, nullptr) << c.name;
    const player::MovieClip& made = *clip;
    EXPECT_EQ(std::type_index(typeid(made)), c.type) << c.name;
  }
}

TEST(Classes, NoOtherNameIsBound) {
  player::ClassRegistry registry;
  registerClasses(registry);
  EXPECT_EQ(registry.size(), classCases().size());
  EXPECT_EQ(registry.find("vortamel_fla::S_42"), nullptr) << "the movie writes names with a dot";
}

TEST(Classes, FrameScriptsRunOnEnteringTheirFrames) {
  testing::Game game;
  game.start();
  // A long press on RECORTAR runs the cutter through its last frame.
  game.limar();
  game.derecha();
  const auto [x, y] = testing::Game::faceCentre(*game.timeline().boton_recortar);
  game.press(x, y);
  game.tick(24);
  game.release(x, y);
  game.otra();
  // Every lock opened, the lid handing over after each of the first four.
  for (int lock = 0; lock < 5; ++lock) {
    game.openShownLock();
    game.tick(80);
  }
  ASSERT_EQ(game.timeline().abiertos, 5);

  std::map<std::type_index, std::set<int>> seen;
  for (const testing::Game::ScriptRun& run : game.scriptsRun()) {
    seen[run.clipClass].insert(run.frame);
  }
  for (const ClassCase& c : classCases()) {
    EXPECT_EQ(seen[c.type], c.scriptFrames) << c.name;
  }
  EXPECT_EQ(seen.size(), classCases().size()) << "scripts of clips without a class ran";
  EXPECT_TRUE(game.host().errors.empty()) << game.host().errors.front();
}

}  // namespace
}  // namespace vortamel_fla
