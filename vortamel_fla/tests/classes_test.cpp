// The twelve classes as the movie's bindings find them: by qualified name,
// each registering its frame scripts under zero-based frame indices.
#include <gtest/gtest.h>

#include <vector>

#include "player/class_registry.h"
#include "vortamel_fla/register_classes.h"

namespace vortamel_fla {
namespace {

struct ClassCase {
  const char* name;
  std::vector<int> scriptIndices;  // frame N is index N - 1
};

class Classes : public ::testing::TestWithParam<ClassCase> {};

TEST_P(Classes, BoundByNameWithItsFrameScripts) {
  const ClassCase& c = GetParam();
  player::ClassRegistry registry;
  registerClasses(registry);
  const player::ClassRegistry::Factory* factory = registry.find(c.name);
  ASSERT_NE(factory, nullptr) << c.name;
  const std::shared_ptr<player::MovieClip> clip = (*factory)();
  ASSERT_NE(clip, nullptr);
  std::vector<int> indices;
  for (const auto& [index, script] : clip->clip().scripts) {
    indices.push_back(index);
  }
  EXPECT_EQ(indices, c.scriptIndices) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Classes, Classes,
    ::testing::Values(ClassCase{"vortamel_fla.MainTimeline", {0, 137, 299, 300}},
                      ClassCase{"vortamel_fla.S_22", {124}},
                      ClassCase{"vortamel_fla.S_35", {0, 11}}, ClassCase{"vortamel_fla.S_42", {0}},
                      ClassCase{"vortamel_fla.S_43", {0}}, ClassCase{"vortamel_fla.S_46", {0}},
                      ClassCase{"vortamel_fla.S_47", {0}}, ClassCase{"vortamel_fla.S_48", {0}},
                      ClassCase{"vortamel_fla.S_49", {0}}, ClassCase{"vortamel_fla.S_50", {0}},
                      ClassCase{"vortamel_fla.S_52", {0, 69}}, ClassCase{"vortamel_fla.S_54", {0}}),
    [](const ::testing::TestParamInfo<ClassCase>& tp) {
      std::string name = tp.param.name;
      return name.substr(name.find('.') + 1);
    });

TEST(Classes, NoOtherNameIsBound) {
  player::ClassRegistry registry;
  registerClasses(registry);
  EXPECT_EQ(registry.size(), 12u);
  EXPECT_EQ(registry.find("vortamel_fla::S_42"), nullptr) << "the movie writes names with a dot";
}

}  // namespace
}  // namespace vortamel_fla
