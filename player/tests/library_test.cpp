// The library's timelines: each frame's control tags in order, the frame
// count the file declares, and no room for frames that hold nothing.
#include "player/library.h"

#include <gtest/gtest.h>

#include <variant>
#include <vector>

#include "test_movie.h"

namespace player {
namespace {

constexpr std::uint16_t kShape = 1;
constexpr std::uint16_t kSprite = 5;

// A sprite declaring `declared` frames whose tags place the shape on
// frame 1, remove it on frame 3 and place it again on frame 4.
swf::Movie spriteDeclaring(std::uint16_t declared) {
  swf::DefineSprite sprite;
  sprite.id = kSprite;
  sprite.frameCount = declared;
  sprite.tags = {{testing::place(1, kShape)}, {swf::ShowFrame{}}, {swf::ShowFrame{}},
                 {testing::removeAt(1)},      {swf::ShowFrame{}}, {testing::place(1, kShape)},
                 {swf::ShowFrame{}}};
  return testing::movie({testing::rectangle(kShape, 0, 0, 1, 1), sprite}, {});
}

TEST(Timeline, FramesThatHoldNothingTakeNoRoom) {
  const swf::Movie movie = spriteDeclaring(65'535);
  const Library library(movie);
  const Timeline* t = library.spriteTimeline(kSprite);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->frameCount(), 65'535);
  EXPECT_EQ(t->tags.size(), 3U);  // one entry a control tag, none a frame
  const std::vector<std::size_t> counts = {t->tagsOf(1).size(), t->tagsOf(2).size(),
                                           t->tagsOf(3).size(), t->tagsOf(4).size(),
                                           t->tagsOf(5).size(), t->tagsOf(65'535).size()};
  EXPECT_EQ(counts, (std::vector<std::size_t>{1, 0, 1, 1, 0, 0}));
  EXPECT_TRUE(std::holds_alternative<swf::RemoveObject>(*t->tagsOf(3)[0]));
}

TEST(Timeline, TagsPastTheDeclaredFramesAreDropped) {
  const swf::Movie movie = spriteDeclaring(3);
  const Library library(movie);
  const Timeline* t = library.spriteTimeline(kSprite);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->frameCount(), 3);
  EXPECT_EQ(t->tags.size(), 2U);
  EXPECT_TRUE(t->tagsOf(4).empty());
}

}  // namespace
}  // namespace player
