// What the player hands the renderer: depth order, placement matrices,
// colour transforms multiplied down the tree, masks around what they clip,
// and texts; and the event sounds a frame starts.
#include <gtest/gtest.h>

#include "player/flash.h"
#include "test_movie.h"

namespace player {
namespace {

using testing::asMask;
using testing::describe;
using testing::Frame;
using testing::TestPlayer;
using testing::withAlpha;

// Root: shape 1 at depth 1; a clip at depth 2 at (10, 20) and half alpha
// holding shape 2 at (5, 5) and quarter alpha; a mask (shape 3) at depth 3
// over depths 4 and 5 (shapes 4 and 5); shape 6 at depth 6 above all.
swf::Movie layered() {
  std::vector<swf::TagBody> defs = {
      testing::rectangle(1, 0, 0, 10, 10),
      testing::rectangle(2, 0, 0, 10, 10),
      testing::rectangle(3, 0, 0, 10, 10),
      testing::rectangle(4, 0, 0, 10, 10),
      testing::rectangle(5, 0, 0, 10, 10),
      testing::rectangle(6, 0, 0, 10, 10),
      testing::sprite(10, {Frame{withAlpha(testing::place(1, 2, "", 5, 5), 64)}}),
  };
  return testing::movie(
      defs, {Frame{testing::place(1, 1), withAlpha(testing::place(2, 10, "", 10, 20), 128),
                   asMask(testing::place(3, 3), 5), testing::place(4, 4), testing::place(5, 5),
                   testing::place(6, 6)}});
}

TEST(DrawList, DepthOrderAndMasksAroundWhatTheyClip) {
  TestPlayer t(layered());
  t.ticks(1);
  const auto list = t.player->drawList();
  EXPECT_EQ(describe(list), "shape1 shape2 mask( shape3 | shape4 shape5 ) shape6");
  EXPECT_EQ(list.stageWidth, 320);
  EXPECT_EQ(list.stageHeight, 480);
}

TEST(DrawList, MatricesAndAlphaMultiplyDownTheTree) {
  TestPlayer t(layered());
  t.ticks(1);
  const auto list = t.player->drawList();
  const auto& inner = std::get<ShapeDraw>(list.commands.at(1));
  EXPECT_EQ(inner.matrix, (Affine{1, 0, 0, 1, 15, 25}));
  EXPECT_DOUBLE_EQ(inner.color.aMul, 0.5 * 0.25);
  EXPECT_DOUBLE_EQ(inner.color.rMul, 1.0);
  // Moving the clip by code moves what it holds.
  auto clip = t.player->root().getChildAt(1);
  clip->setX(100.02);  // kept to the twip
  EXPECT_DOUBLE_EQ(clip->x(), 100.0);
  const auto moved = std::get<ShapeDraw>(t.player->drawList().commands.at(1));
  EXPECT_DOUBLE_EQ(moved.matrix.tx, 105);
}

TEST(DrawList, NestedMasks) {
  std::vector<swf::TagBody> defs = {
      testing::rectangle(1, 0, 0, 10, 10), testing::rectangle(2, 0, 0, 10, 10),
      testing::rectangle(3, 0, 0, 10, 10), testing::rectangle(4, 0, 0, 10, 10)};
  TestPlayer t(
      testing::movie(defs, {Frame{asMask(testing::place(1, 1), 4), asMask(testing::place(2, 2), 3),
                                  testing::place(3, 3), testing::place(4, 4)}}));
  t.ticks(1);
  EXPECT_EQ(describe(t.player->drawList()), "mask( shape1 | mask( shape2 | shape3 ) shape4 )");
}

TEST(EventSounds, StartWhenTheTimelineEntersTheirFrameWithTheirLibraryName) {
  swf::DefineSound sound;
  sound.id = 39;
  swf::ExportAssets names;
  names.entries.push_back({39, "intro_sound_1"});
  swf::StartSound start;
  start.soundId = 39;
  TestPlayer t(testing::movie({sound, names}, {Frame{}, Frame{start}, Frame{}}));
  t.ticks(2);
  ASSERT_EQ(t.host.sounds.size(), 1U);
  EXPECT_EQ(t.host.sounds[0].first, 39);
  EXPECT_EQ(t.host.sounds[0].second, "intro_sound_1");
  t.ticks(1);
  EXPECT_EQ(t.host.sounds.size(), 1U);
  t.ticks(2);  // loops: 1, then 2 again
  EXPECT_EQ(t.host.sounds.size(), 2U);
}

}  // namespace
}  // namespace player
