// Small crafted movies that ask too much of the player: each is refused with
// a message naming the character, or plays with what passes a limit left out
// and told once, and the counts stay within the limits.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "player/display_object_container.h"
#include "player/limits.h"
#include "player/movie_clip.h"
#include "player/movie_structure.h"
#include "player/shape_paths.h"
#include "test_movie.h"

namespace player {
namespace {

using testing::Frame;
using testing::TestPlayer;

// The shape that the last sprite of a chain places.
constexpr std::uint16_t kShapeId = 1;

// Sprites first .. first + count - 1, each placing the next `copies` times;
// the last places the shape.
std::vector<swf::TagBody> chain(std::uint16_t first, int count, int copies, bool ring = false) {
  std::vector<swf::TagBody> defs{testing::rectangle(kShapeId, 0, 0, 1, 1)};
  for (int i = 0; i < count; ++i) {
    const auto id = static_cast<std::uint16_t>(first + i);
    // The last sprite places the shape, unless `ring` points it back at the first sprite.
    std::uint16_t next = i + 1 < count ? static_cast<std::uint16_t>(id + 1) : kShapeId;
    if (ring && i + 1 == count) {
      next = first;
    }
    Frame frame;
    for (int c = 0; c < copies; ++c) {
      // Copies go at depths 1 .. copies. For chain(100, 2, 1000), sprite 100 places 101 a thousand
      // times and each 101 places the shape a thousand times.
      frame.emplace_back(testing::place(static_cast<std::uint16_t>(c + 1), next));
    }
    defs.emplace_back(testing::sprite(id, {frame}));
  }
  return defs;
}

// The root places the given character once, at depth 1.
swf::Movie placing(const std::vector<swf::TagBody>& defs, std::uint16_t id) {
  return testing::movie(defs, {Frame{testing::place(1, id)}});
}

// The sprite placed anew at another depth on each of `frames` frames.
swf::Movie placingEachFrame(const std::vector<swf::TagBody>& defs, std::uint16_t id, int frames) {
  std::vector<Frame> timeline;
  for (int f = 1; f <= frames; ++f) {
    timeline.push_back(Frame{testing::place(static_cast<std::uint16_t>(f), id)});
  }
  return testing::movie(defs, timeline);
}

// The sprite placed on frame 1, and on frame 2 at another depth in place of
// the first: every tick makes its objects anew.
swf::Movie placingEveryTick(const std::vector<swf::TagBody>& defs, std::uint16_t id) {
  return testing::movie(
      defs, {Frame{testing::place(1, id)}, Frame{testing::removeAt(1), testing::place(2, id)}});
}

// The per-tick limit as an int, used as a chain's copy count.
constexpr int kMadePerTick = static_cast<int>(limits::kObjectsMadePerTick);

// A shape of `edges` straight edges going round a square again and again.
swf::DefineShape manyEdges(std::uint16_t id, std::size_t edges) {
  swf::DefineShape d = testing::rectangle(id, 0, 0, 10, 10);
  // Keeps the rectangle's first record and drops the rest, so the shape has edges + 1 records.
  // manyEdges(5, kShapeRecords) is therefore one record over the limit, as the refused case
  // expects.
  d.shape.records.resize(1);
  // Four 200-twip steps go once round a square, and i % 4 repeats them.
  const swf::Twips steps[4][2] = {{200, 0}, {0, 200}, {-200, 0}, {0, -200}};
  for (std::size_t i = 0; i < edges; ++i) {
    d.shape.records.emplace_back(swf::StraightEdge{steps[i % 4][0], steps[i % 4][1]});
  }
  return d;
}

swf::DefineFont3 fontWithGlyphOf(std::uint16_t id, std::size_t records) {
  swf::DefineFont3 font;
  font.id = id;
  font.name = "Crafted";
  font.glyphs.emplace_back();
  // The glyph holds `records` copies of one straight edge and nothing else.
  font.glyphs[0].records.assign(records, swf::StraightEdge{20, 0});
  font.codes.push_back('A');
  return font;
}

// Counts the object plus everything under it, recursing through containers; counted from the root,
// the root is included.
std::size_t displayObjectsUnder(const DisplayObject& object) {
  std::size_t count = 1;
  if (const auto* container = dynamic_cast<const DisplayObjectContainer*>(&object)) {
    for (int i = 0; i < container->numChildren(); ++i) {
      count += displayObjectsUnder(*container->getChildAt(i));
    }
  }
  return count;
}

struct Refused {
  std::string name;
  std::function<swf::Movie()> movie;
  std::string message;
};

class RefusedMovies : public ::testing::TestWithParam<Refused> {};

TEST_P(RefusedMovies, AreRefusedWithAMessageNamingTheCharacter) {
  const swf::Movie movie = GetParam().movie();
  try {
    // The structure check alone must refuse the movie, with a message naming the character.
    checkMovieStructure(movie);
    FAIL() << "the movie passed";
  } catch (const MovieRefused& refused) {
    EXPECT_NE(std::string(refused.what()).find(GetParam().message), std::string::npos)
        << refused.what();
  }
  // Building the player runs the same refusal.
  EXPECT_THROW(TestPlayer{movie}, MovieRefused) << "the player refuses it too";
}

INSTANTIATE_TEST_SUITE_P(
    Crafted, RefusedMovies,
    ::testing::Values(
        Refused{"SpritePlacingItself",
                [] { return placing({testing::sprite(10, {Frame{testing::place(1, 10)}})}, 10); },
                "character 10 holds itself through the sprites it places: 10 > 10"},
        Refused{"RingOf42Sprites", [] { return placing(chain(100, 42, 1, true), 100); },
                "character 100 holds itself through the sprites it places: 100 > 101 > 102"},
        Refused{"RingNoTimelinePlaces", [] { return testing::movie(chain(100, 3, 1, true), {}); },
                "character 100 holds itself"},
        Refused{"RingThroughAButton",
                [] {
                  // Sprite 10 places button 20, whose states are character 10, which closes the
                  // ring 10 > 20 > 10.
                  return placing({testing::sprite(10, {Frame{testing::place(1, 20)}}),
                                  testing::button(20, 10, 10, 10, 10)},
                                 10);
                },
                "character 10 holds itself through the sprites it places: 10 > 20 > 10"},
        Refused{
            "NestedPastTheDepth", [] { return placing(chain(100, limits::kNestingDepth, 1), 100); },
            "character 101 nests " + std::to_string(limits::kNestingDepth + 1) + " levels deep"},
        Refused{"ShapeOfTooManyRecords",
                [] {
                  // kShapeRecords edges make kShapeRecords + 1 records, the count the message
                  // names.
                  return testing::movie({manyEdges(5, limits::kShapeRecords)},
                                        {Frame{testing::place(1, 5)}});
                },
                "shape 5 has " + std::to_string(limits::kShapeRecords + 1) + " records"},
        Refused{"GlyphOfTooManyRecords",
                [] { return testing::movie({fontWithGlyphOf(7, limits::kShapeRecords + 1)}, {}); },
                "glyph 0 of font 7 has " + std::to_string(limits::kShapeRecords + 1) + " records"}),
    [](const auto& test) { return test.param.name; });

// A movie that must play: after `ticks` ticks the live count lies in [atLeast, atMost], and a
// non-empty warning must be found in the single warning told.
struct Played {
  std::string name;
  std::function<swf::Movie()> movie;
  std::size_t atLeast;  // display objects alive, the stage and root included
  std::size_t atMost;
  std::string warning;  // "" when nothing is to be said
  int ticks = 3;
};

class PlayedMovies : public ::testing::TestWithParam<Played> {};

TEST_P(PlayedMovies, StayWithinTheLimitsAndSayWhatTheyLeaveOut) {
  TestPlayer t(GetParam().movie());
  t.ticks(GetParam().ticks);
  const std::size_t alive = displayObjectsUnder(t.player->root());
  EXPECT_GE(alive, GetParam().atLeast);
  EXPECT_LE(alive, GetParam().atMost);
  EXPECT_TRUE(t.host.errors.empty()) << t.host.errors.front();
  if (GetParam().warning.empty()) {
    EXPECT_TRUE(t.host.warnings.empty()) << t.host.warnings.front();
  } else {
    // However many ticks pass the limit, the host hears one warning.
    ASSERT_EQ(t.host.warnings.size(), 1U) << "told once";
    EXPECT_NE(t.host.warnings.front().find(GetParam().warning), std::string::npos)
        << t.host.warnings.front();
  }
}

// DeepestChainAllowed has kNestingDepth - 2 sprites, the shape and the root, giving kNestingDepth
// objects. Twenty sprites placing the next twice would make 2^20 objects, cut to the per-tick
// limit plus the root. With one sprite, kMadePerTick - 1 shapes and the sprite make exactly
// kMadePerTick, so there is no warning; one more copy leaves character 1, the shape, out.
// SmallTreeWithinTheLimits counts 1 + 3 + 9 + 27 + 81 + 243 objects under the root, plus the root.
INSTANTIATE_TEST_SUITE_P(
    Crafted, PlayedMovies,
    ::testing::Values(
        Played{"DeepestChainAllowed",
               [] { return placing(chain(100, limits::kNestingDepth - 2, 1), 100); },
               limits::kNestingDepth, limits::kNestingDepth, ""},
        Played{"TwentySpritesEachPlacingTheNextTwice",
               [] { return placing(chain(100, 20, 2), 100); }, limits::kObjectsMadePerTick + 1,
               limits::kObjectsMadePerTick + 1, "display objects in one tick, the most it may"},
        Played{"WideSpritesOfAThousandEach", [] { return placing(chain(100, 2, 1000), 100); },
               limits::kObjectsMadePerTick + 1, limits::kObjectsMadePerTick + 1,
               "display objects in one tick, the most it may"},
        // 8,191 objects a frame, each frame adding a tree: the count alive
        // reaches its limit on the seventh frame.
        Played{"TreesAddedFrameAfterFrame",
               [] { return placingEachFrame(chain(100, 12, 2), 100, 8); },
               limits::kDisplayObjects / 2, limits::kDisplayObjects + 1,
               "display objects alive, the most it may", 7},
        Played{"MostObjectsOneTickMayMake",
               [] { return placing(chain(100, 1, kMadePerTick - 1), 100); },
               limits::kObjectsMadePerTick + 1, limits::kObjectsMadePerTick + 1, ""},
        Played{"OneObjectPastWhatOneTickMayMake",
               [] { return placing(chain(100, 1, kMadePerTick), 100); },
               limits::kObjectsMadePerTick + 1, limits::kObjectsMadePerTick + 1,
               "makes " + std::to_string(kMadePerTick) +
                   " display objects in one tick, the most it may: character 1 is left out"},
        Played{"MostObjectsMadeAnewEveryTick",
               [] { return placingEveryTick(chain(100, 1, kMadePerTick - 1), 100); },
               limits::kObjectsMadePerTick + 1, limits::kObjectsMadePerTick + 1, "", 6},
        Played{"OneObjectPastMadeAnewEveryTick",
               [] { return placingEveryTick(chain(100, 1, kMadePerTick), 100); },
               limits::kObjectsMadePerTick + 1, limits::kObjectsMadePerTick + 1,
               "display objects in one tick, the most it may", 6},
        Played{"SmallTreeWithinTheLimits", [] { return placing(chain(100, 5, 3), 100); },
               1 + 3 + 9 + 27 + 81 + 243, 1 + 1 + 3 + 9 + 27 + 81 + 243, ""},
        Played{"ShapeOfMostRecordsAllowed",
               [] {
                 return testing::movie({manyEdges(5, limits::kShapeRecords - 1)},
                                       {Frame{testing::place(1, 5)}});
               },
               2, 2, ""}),
    [](const auto& test) { return test.param.name; });

// The name a placement tag gives is held once, by every object the tag
// places: a movie may place one long name thousands of times.
TEST(InstanceNames, OneTagsNameIsHeldOnceByEveryObjectItPlaces) {
  // A name of 100,000 characters would cost 600,000 bytes across six objects if each held its own.
  const std::string longName(100'000, 'n');
  const Frame threeCopies{testing::place(1, 10), testing::place(2, 10), testing::place(3, 10)};
  // Sprite 11 places sprite 10 three times, and the root places 11 on each of two frames, which
  // makes six copies of the named shape.
  TestPlayer t(testing::movie({testing::rectangle(kShapeId, 0, 0, 1, 1),
                               testing::sprite(10, {Frame{testing::place(1, kShapeId, longName)}}),
                               testing::sprite(11, {threeCopies})},
                              {Frame{testing::place(1, 11)}, Frame{testing::place(2, 11)}}));
  t.ticks(2);
  std::vector<const std::string*> names;
  // Walks root > sprite 11 > sprite 10 > shape, collecting the address of each shape's name.
  for (int outer = 0; outer < t.player->root().numChildren(); ++outer) {
    const auto copies = t.player->root().getChildAt(outer);
    const auto& sprite = dynamic_cast<const DisplayObjectContainer&>(*copies);
    for (int copy = 0; copy < sprite.numChildren(); ++copy) {
      const auto holder = sprite.getChildAt(copy);
      const auto& inner = dynamic_cast<const DisplayObjectContainer&>(*holder);
      names.push_back(&inner.getChildAt(0)->name());
    }
  }
  ASSERT_EQ(names.size(), 6U);
  EXPECT_EQ(*names[0], longName);
  for (const std::string* name : names) {
    // Equal addresses mean one string object, not equal copies.
    EXPECT_EQ(name, names[0]) << "a copy of the name";
  }
  EXPECT_NE(t.player->root().getChildAt(0)->name(), t.player->root().getChildAt(1)->name())
      << "objects placed without a name are each named on their own";
}

TEST(ShapesOfManyEdges, KeepEveryEdgeInTheirOutline) {
  // A small, a large and the largest allowed edge count; the number of segments kept must equal
  // the edges given.
  for (const std::size_t edges :
       {std::size_t{4}, std::size_t{400'000}, limits::kShapeRecords - 1}) {
    const ShapePaths paths = buildShapePaths(manyEdges(1, edges));
    ASSERT_EQ(paths.layers.size(), 1U);
    std::size_t kept = 0;
    for (const FillPath& fill : paths.layers[0].fills) {
      for (const Contour& contour : fill.contours) {
        kept += contour.segments.size();
      }
    }
    EXPECT_EQ(kept, edges);
  }
}

TEST(TextsWithoutTheirFont, AreToldOnceEachAndTheMovieGoesOn) {
  swf::DefineText text;
  text.id = 3;
  swf::TextRecord record;
  record.fontId = 40;
  record.textHeight = 240;
  // The text asks for font 40 and the field for font 41, and the movie defines neither.
  record.glyphs = {{0, 200}, {1, 200}};
  text.records = {record};
  swf::DefineEditText field;
  field.id = 4;
  field.fontId = 41;
  field.fontHeight = 240;
  field.initialText = "hola";
  TestPlayer t(
      testing::movie({text, field, testing::rectangle(1, 0, 0, 10, 10)},
                     {Frame{testing::place(1, 3), testing::place(2, 4), testing::place(3, 1)}}));
  // Three ticks give only two warnings, one per text, and only the rectangle reaches the draw
  // list.
  for (int i = 0; i < 3; ++i) {
    t.ticks(1);
    EXPECT_EQ(t.player->drawList().commands.size(), 1U) << "the square alone is drawn";
  }
  ASSERT_EQ(t.host.warnings.size(), 2U);
  EXPECT_NE(t.host.warnings[0].find("text 3 asks for font 40"), std::string::npos)
      << t.host.warnings[0];
  EXPECT_NE(t.host.warnings[1].find("text 4 asks for font 41"), std::string::npos)
      << t.host.warnings[1];
}

struct VersionCase {
  int version;
  bool told;
};

class Versions : public ::testing::TestWithParam<VersionCase> {};

TEST_P(Versions, OutsideTheKnownRangeAreToldOnceAndPlayed) {
  swf::Movie movie =
      testing::movie({testing::rectangle(1, 0, 0, 10, 10)}, {Frame{testing::place(1, 1)}, Frame{}});
  // The version is written into the header after the movie is built; the player must warn or stay
  // quiet and play either way.
  movie.header.version = static_cast<std::uint8_t>(GetParam().version);
  TestPlayer t(std::move(movie));
  t.ticks(4);
  EXPECT_EQ(t.player->root().numChildren(), 1) << "played all the same";
  if (GetParam().told) {
    ASSERT_EQ(t.host.warnings.size(), 1U);
    EXPECT_NE(t.host.warnings.front().find("SWF version " + std::to_string(GetParam().version)),
              std::string::npos)
        << t.host.warnings.front();
  } else {
    EXPECT_TRUE(t.host.warnings.empty()) << t.host.warnings.front();
  }
}

// The edges of the quiet range 1..50, and values just outside it up to 255.
INSTANTIATE_TEST_SUITE_P(Crafted, Versions,
                         ::testing::Values(VersionCase{0, true}, VersionCase{1, false},
                                           VersionCase{10, false}, VersionCase{50, false},
                                           VersionCase{51, true}, VersionCase{255, true}));

}  // namespace
}  // namespace player
