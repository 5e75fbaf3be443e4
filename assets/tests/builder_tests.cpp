// The builder's promises: tweens are linear in the frame number, values are
// rounded as the file stores them, each frame writes only what changed, and
// definitions come before the first frame that needs them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "assets/builder/error.h"
#include "assets/builder/movie_builder.h"
#include "assets/builder/pictures.h"
#include "assets/builder/pose.h"
#include "assets/builder/shape_builder.h"
#include "assets/builder/sounds.h"
#include "swf/tag_codes.h"

namespace {

using builder::Pose;

// ---- Rounding ---------------------------------------------------------------

struct RoundingCase {
  // Expected twips are the pixels times 20, rounded to the nearest whole twip; for example 282.95
  // gives 5659 and -28.5 gives -570.
  double pixels;
  swf::Twips twips;
};

// Carries no state of its own; each RoundingCase becomes one separate test instance.
class TwipsRounding : public ::testing::TestWithParam<RoundingCase> {};

TEST_P(TwipsRounding, NearestTwentieth) {
  // Streaming the pixel value names the failing case, since the parameterized test names only
  // carry an index.
  EXPECT_EQ(builder::toTwips(GetParam().pixels), GetParam().twips) << GetParam().pixels;
}

// 0.024 and 0.026 sit either side of half a twip (0.48 and 0.52 twips), so they pin the rounding
// point. -0.026 going to -1 shows negatives round away from zero at the same point. 239.95 and
// 282.95 have no exact binary form, so they catch a conversion that truncates instead of rounding.
INSTANTIATE_TEST_SUITE_P(Pixels, TwipsRounding,
                         ::testing::Values(RoundingCase{0, 0}, RoundingCase{282.95, 5659},
                                           RoundingCase{-28.5, -570}, RoundingCase{0.024, 0},
                                           RoundingCase{0.026, 1}, RoundingCase{-0.026, -1},
                                           RoundingCase{239.95, 4799}));

// toFixed16 stores value times 65536, rounded: 1.2857 gives 84260.27, so 84260. toAlpha256 stores
// alpha times 256, rounded: 0.99 gives 253.44, so 253, and 29/30 gives 247.47, so 247. Full
// opacity is 256, not 255.
TEST(Rounding, ScalesAndAlphas) {
  const struct {
    double value;
    std::int32_t fixed;
  } scales[] = {{1.0, 65536}, {1.2857, 84260}, {0.4283447265625, 28072}, {0.46355, 30379}};
  for (const auto& c : scales) {
    EXPECT_EQ(builder::toFixed16(c.value).raw, c.fixed) << c.value;
  }
  const struct {
    double alpha;
    std::int16_t stored;
  } alphas[] = {{1.0, 256}, {0.0, 0}, {0.5, 128}, {0.99, 253}, {1.0 / 32, 8}, {29.0 / 30, 247}};
  for (const auto& c : alphas) {
    EXPECT_EQ(builder::toAlpha256(c.alpha), c.stored) << c.alpha;
  }
}

// 40000 times 65536 is beyond a signed 32-bit raw value, whose limit is 32768.0. Both calls must
// throw BuildError rather than return a wrapped number.
TEST(Rounding, OutOfRangeIsRefused) {
  EXPECT_THROW(builder::toTwips(1e12), builder::BuildError);
  EXPECT_THROW(builder::toFixed16(40000.0), builder::BuildError);
}

TEST(Matrix, IdentityPartsLeftOut) {
  // A pose with only a position gives a matrix with no scale or rotate part; the translation is in
  // twips (160 px is 3200).
  const swf::Matrix plain = builder::toMatrix(Pose::at(160, 239.95));
  EXPECT_FALSE(plain.scale);
  EXPECT_FALSE(plain.rotate);
  EXPECT_EQ(plain.translateX, 3200);
  EXPECT_EQ(plain.translateY, 4799);
  // A default pose is opaque, so no colour transform is written at all.
  EXPECT_FALSE(builder::toColorTransform(Pose{}));
}

TEST(Matrix, RotationIsClockwiseOnScreen) {
  // At 90 degrees cos is 0 and sin is 1, so b = 1, c = -1 and both scale terms are 0.
  const swf::Matrix m = builder::toMatrix(Pose{}.rotated(90));
  ASSERT_TRUE(m.rotate);
  // (1, 0) turns to (0, 1): down the screen.
  EXPECT_EQ(m.rotate->first.raw, 65536);    // rotateSkew0 = b
  EXPECT_EQ(m.rotate->second.raw, -65536);  // rotateSkew1 = c
  // The scale pair is still written, because zero differs from the identity's 1.
  ASSERT_TRUE(m.scale);
  EXPECT_EQ(m.scale->first.raw, 0);
  EXPECT_EQ(m.scale->second.raw, 0);
}

TEST(Matrix, LeanTiltsTheUprightAxisRightAtTheTop) {
  // scaled(1, 2) then leaning(45) keeps the x axis as (1, 0) but tips the y axis of length 2 by 45
  // degrees. That gives c = -2 sin 45 and d = 2 cos 45.
  const swf::Matrix m = builder::toMatrix(Pose{}.scaled(1, 2).leaning(45));
  ASSERT_TRUE(m.rotate);
  EXPECT_EQ(m.rotate->first.raw, 0);
  // The point (0, -1), the top of the axis, goes to x > 0.
  EXPECT_LT(m.rotate->second.raw, 0);
  EXPECT_NEAR(m.rotate->second.value(), -2 * std::sqrt(0.5), 1e-4);
  EXPECT_NEAR(m.scale->second.value(), 2 * std::sqrt(0.5), 1e-4);
  EXPECT_EQ(m.scale->first.raw, 65536);
}

// ---- Tweens -----------------------------------------------------------------

TEST(Tween, LinearInTheFrameNumberAndHeldAfter) {
  // The object is placed at frame 2 and tweened to frame 24, so the motion spans 22 frames. The
  // clamp shows frames 25 to 40 hold the end pose. At frame 13, s is 0.5 and x is -41.8 + 0.5 *
  // 184.95 = 50.675.
  builder::Timeline t(40);
  builder::Placed& p = t.place(2, 1, 5, Pose::at(-41.8, 108.65));
  p.tweenTo(24, Pose::at(143.15, 179.5));
  for (int f = 2; f <= 40; ++f) {
    const double s = std::clamp((f - 2) / 22.0, 0.0, 1.0);
    const Pose pose = p.poseAt(f);
    EXPECT_NEAR(pose.x, -41.8 + s * (143.15 + 41.8), 1e-9) << "frame " << f;
    EXPECT_NEAR(pose.y, 108.65 + s * (179.5 - 108.65), 1e-9) << "frame " << f;
  }
}

TEST(Tween, JumpHoldsThePreviousPoseUntilItsFrame) {
  builder::Timeline t(10);
  // jumpTo sets the pose at frame 5 with no in-between, so frames 1 to 4 keep x = 0. The chained
  // tween then runs over 4 frames from 100 to 0, in steps of 25, and frame 10 holds the last key.
  builder::Placed& p = t.place(1, 1, 5, Pose::at(0, 0));
  p.jumpTo(5, Pose::at(100, 0)).tweenTo(9, Pose::at(0, 0));
  const double expected[] = {0, 0, 0, 0, 100, 75, 50, 25, 0, 0};
  for (int f = 1; f <= 10; ++f) {
    EXPECT_DOUBLE_EQ(p.poseAt(f).x, expected[f - 1]) << "frame " << f;
  }
}

TEST(Tween, FadeChangesOnlyAlpha) {
  builder::Timeline t(300);
  builder::Placed& p = t.place(138, 3, 54, Pose::at(160, 264.7).scaled(1.2857));
  // holdUntil(270) keys the unchanged pose at 270, so the fade spans 270 to 300 rather than
  // starting at the placement frame 138. At frame 285 alpha is (300 - 285) / 30 = 0.5, and scale
  // and position stay put.
  p.holdUntil(270).fadeTo(300, 0);
  for (int f : {270, 271, 285, 299, 300}) {
    const Pose pose = p.poseAt(f);
    EXPECT_NEAR(pose.alpha, (300 - f) / 30.0, 1e-12) << "frame " << f;
    EXPECT_DOUBLE_EQ(pose.scaleX, 1.2857);
    EXPECT_DOUBLE_EQ(pose.x, 160);
  }
}

TEST(Tween, KeysMustMoveForward) {
  builder::Timeline t(10);
  // The object starts at frame 3 on a 10-frame timeline. Keys must fall after the last key and
  // within the timeline, removal cannot precede placement, and frames count from 1.
  builder::Placed& p = t.place(3, 1, 5);
  EXPECT_THROW(p.tweenTo(3, Pose{}), builder::BuildError);
  EXPECT_THROW(p.tweenTo(12, Pose{}), builder::BuildError);
  EXPECT_THROW(p.removeAt(2), builder::BuildError);
  EXPECT_THROW(t.place(0, 1, 5), builder::BuildError);
  EXPECT_THROW(t.place(3, 1, 6), builder::BuildError);  // same depth, same frame
}

// ---- Frame tags -------------------------------------------------------------

const swf::PlaceObject* findPlace(const std::vector<swf::Tag>& tags, std::uint16_t depth) {
  // Returns the first PlaceObject at that depth, or nullptr when the frame has none.
  for (const swf::Tag& tag : tags) {
    if (const auto* p = std::get_if<swf::PlaceObject>(&tag.body); p && p->depth == depth) {
      return p;
    }
  }
  return nullptr;
}

// True when any tag in the frame is a RemoveObject for that depth.
bool removes(const std::vector<swf::Tag>& tags, std::uint16_t depth) {
  return std::any_of(tags.begin(), tags.end(), [&](const swf::Tag& tag) {
    const auto* r = std::get_if<swf::RemoveObject>(&tag.body);
    return r && r->depth == depth;
  });
}

TEST(FrameTags, WritesOnlyWhatChanges) {
  builder::Timeline t(6);
  t.place(1, 1, 5, Pose::at(10, 10))
      .named("cosa")
      .jumpTo(3, Pose::at(20, 10))
      .fadeTo(4, 0.5)
      .fadeTo(5, 1)
      .removeAt(6);
  // frames is indexed from 0, so frames[k] holds timeline frame k + 1.
  const std::vector<builder::FrameTags> frames = t.frameTags();

  // Frame 1 is a full placement: character and name present, no move flag, and no colour transform
  // because the object is opaque.
  const swf::PlaceObject* first = findPlace(frames[0].body, 1);
  ASSERT_NE(first, nullptr);
  EXPECT_FALSE(first->move);
  EXPECT_EQ(first->characterId, 5);
  EXPECT_EQ(first->name, "cosa");
  EXPECT_FALSE(first->colorTransform);
  EXPECT_TRUE(frames[1].body.empty()) << "frame 2 changes nothing";

  // The jump is written as a move carrying only a matrix; 20 px becomes translateX 400.
  const swf::PlaceObject* jump = findPlace(frames[2].body, 1);
  ASSERT_NE(jump, nullptr);
  EXPECT_TRUE(jump->move);
  EXPECT_FALSE(jump->characterId);
  ASSERT_TRUE(jump->matrix);
  EXPECT_EQ(jump->matrix->translateX, 400);
  EXPECT_FALSE(jump->colorTransform);

  // Alpha 0.5 is written as multiplier 128, without the unchanged matrix.
  const swf::PlaceObject* fade = findPlace(frames[3].body, 1);
  ASSERT_NE(fade, nullptr);
  EXPECT_FALSE(fade->matrix) << "a fade leaves the matrix alone";
  ASSERT_TRUE(fade->colorTransform && fade->colorTransform->mult);
  EXPECT_EQ(fade->colorTransform->mult->a, 128);

  // The return to alpha 1 must be written explicitly, as 256. Leaving it out would keep the frame
  // 4 transform in force.
  const swf::PlaceObject* back = findPlace(frames[4].body, 1);
  ASSERT_NE(back, nullptr);
  ASSERT_TRUE(back->colorTransform && back->colorTransform->mult) << "opaque again, written out";
  EXPECT_EQ(back->colorTransform->mult->a, 256);

  EXPECT_TRUE(removes(frames[5].body, 1));
}

TEST(FrameTags, ALaterPlacementReplacesTheEarlierOne) {
  // A second placement at depth 2 on frame 3 turns into a RemoveObject plus a fresh PlaceObject
  // with no move flag and the new character. frameState then reports the new character from frame
  // 4 on.
  builder::Timeline t(4);
  t.place(1, 2, 40, Pose::at(5, 5));
  t.place(3, 2, 43, Pose::at(5, 5));
  const std::vector<builder::FrameTags> frames = t.frameTags();
  EXPECT_TRUE(frames[1].body.empty());
  EXPECT_TRUE(removes(frames[2].body, 2));
  const swf::PlaceObject* p = findPlace(frames[2].body, 2);
  ASSERT_NE(p, nullptr);
  EXPECT_FALSE(p->move);
  EXPECT_EQ(p->characterId, 43);
  EXPECT_EQ(t.frameState(4).at(2).object->character(), 43);
}

TEST(FrameTags, MaskAndSoundsAndLabels) {
  builder::Timeline t(3);
  // masking(7) is written as clipDepth 7 on the placement.
  t.place(2, 3, 51).masking(7);
  t.startSound(2, 39);
  t.label(3, "transicion");
  t.addTag(3, swf::Tag{swf::SymbolClass{}});
  const std::vector<builder::FrameTags> frames = t.frameTags();
  const swf::PlaceObject* mask = findPlace(frames[1].body, 3);
  ASSERT_NE(mask, nullptr);
  EXPECT_EQ(mask->clipDepth, 7);
  // The sound start is written after the placement in the same frame.
  EXPECT_TRUE(std::holds_alternative<swf::StartSound>(frames[1].body.back().body));
  // uses lists the characters the frame refers to, in the order they appear.
  EXPECT_EQ(frames[1].uses, (std::vector<std::uint16_t>{51, 39}));
  // The label goes in the frame's head and the added tag in its tail, apart from the body of
  // placements.
  ASSERT_EQ(frames[2].head.size(), 1u);
  EXPECT_EQ(std::get<swf::FrameLabel>(frames[2].head[0].body).name, "transicion");
  EXPECT_EQ(frames[2].tail.size(), 1u);
}

// ---- The movie --------------------------------------------------------------

swf::DefineShape box(std::uint16_t id) {
  // A 4 by 4 px solid rectangle with the given id, used as a cheap definition.
  return builder::ShapeBuilder().fill({10, 20, 30, 255}).rect(0, 0, 4, 4).build(id);
}

std::vector<std::string> describe(const std::vector<swf::Tag>& tags) {
  // Any tag that carries a nonzero character id counts as a definition. The other kinds are named
  // by type, so the test can compare tag order as plain strings.
  std::vector<std::string> out;
  for (const swf::Tag& tag : tags) {
    const std::uint16_t id = swf::characterIdOf(tag.body).value_or(0);
    if (id != 0) {
      out.push_back("def " + std::to_string(id));
    } else if (const auto* p = std::get_if<swf::PlaceObject>(&tag.body)) {
      out.push_back("place " + std::to_string(p->depth));
    } else if (std::holds_alternative<swf::ShowFrame>(tag.body)) {
      out.emplace_back("show");
    } else if (std::holds_alternative<swf::SymbolClass>(tag.body)) {
      out.emplace_back("bind");
    } else if (std::holds_alternative<swf::ExportAssets>(tag.body)) {
      out.emplace_back("export");
    } else if (std::holds_alternative<swf::StartSound>(tag.body)) {
      out.emplace_back("sound");
    } else {
      out.emplace_back("other");
    }
  }
  return out;
}

TEST(Movie, DefinitionsComeJustBeforeTheirFirstUse) {
  // Only frameCount is given. The header checks show the other settings: 24 fps in 8.8 fixed (24 *
  // 256), and a 6400 by 9600 twip stage.
  builder::MovieBuilder movie({.frameCount = 3});
  // Defined out of order: the sprite before its shape, the unused one first.
  builder::Timeline& sprite = movie.defineSprite(20, 2);
  sprite.place(1, 1, 19);
  movie.define(box(99));
  movie.define(box(19));
  swf::DefineSound sound;
  sound.id = 39;
  movie.define(sound);
  movie.exportAs(39, "intro_sound_1");
  movie.root().place(2, 1, 20);
  movie.root().startSound(2, 39);
  movie.root().addTag(3, swf::Tag{swf::SymbolClass{}});

  const swf::Movie m = movie.build();
  EXPECT_EQ(m.header.frameCount, 3);
  EXPECT_EQ(m.header.frameRate.raw, 24 * 256);
  EXPECT_EQ(m.header.frameSize.xMax, 6400);
  EXPECT_EQ(m.header.frameSize.yMax, 9600);
  // Frame 1 needs nothing, so it is a bare show. Frame 2 places sprite 20, which uses shape 19, so
  // 19 comes before 20. Sound 39 comes next, then its export. Unused shape 99 is still written;
  // here it lands in the last frame, before the tail tag.
  const std::vector<std::string> expected = {"show",   "def 19",  "def 20", "def 39",
                                             "export", "place 1", "sound",  "show",
                                             "def 99", "bind",    "show"};
  EXPECT_EQ(describe(m.tags), expected);
  // m.tags[2] is sprite 20 (after show and def 19). Its own two frames place once and then show
  // twice.
  const auto& spriteTag = std::get<swf::DefineSprite>(m.tags[2].body);
  EXPECT_EQ(spriteTag.frameCount, 2);
  EXPECT_EQ(describe(spriteTag.tags), (std::vector<std::string>{"place 1", "show", "show"}));
}

TEST(Movie, RefusesBrokenSources) {
  {
    builder::MovieBuilder movie({.frameCount = 2});
    movie.root().place(1, 1, 77);
    // build checks references, so a placement of id 77 with no definition throws.
    EXPECT_THROW((void)movie.build(), builder::BuildError) << "undefined character";
  }
  {
    builder::MovieBuilder movie({.frameCount = 2});
    movie.define(box(5));
    EXPECT_THROW(movie.define(box(5)), builder::BuildError) << "id twice";
    // Ids are shared between define and defineSprite, so a sprite cannot reuse a shape's id.
    EXPECT_THROW(movie.defineSprite(5, 1), builder::BuildError) << "id twice";
    EXPECT_THROW(movie.define(swf::ShowFrame{}), builder::BuildError) << "not a definition";
  }
  {
    builder::MovieBuilder movie({.frameCount = 2});
    builder::Timeline& a = movie.defineSprite(8, 1);
    // Sprite 8 places character 8, itself, which build refuses as a cycle.
    a.place(1, 1, 8);
    movie.root().place(1, 1, 8);
    EXPECT_THROW((void)movie.build(), builder::BuildError) << "a sprite inside itself";
  }
  {
    builder::MovieBuilder movie({.frameCount = 2});
    // exportAs records the name at once; the missing id 39 is caught only at build.
    movie.exportAs(39, "nothing");
    EXPECT_THROW((void)movie.build(), builder::BuildError) << "export of nothing";
  }
}

TEST(Movie, DependenciesOfButtonsTextsAndBitmapFills) {
  builder::MovieBuilder movie({.frameCount = 1});
  // A 2 by 2 picture takes 12 RGB bytes (2 * 2 * 3); the last argument gives one alpha byte per
  // pixel.
  const builder::Picture picture =
      builder::encodePicture(1, 2, 2, std::vector<std::uint8_t>(12, 200), {255, 0, 128, 255});
  movie.define(picture.tag);
  movie.define(builder::pictureShape(2, picture, 0, 0, 2, 2));
  swf::DefineButton2 button;
  button.id = 66;
  swf::ButtonRecord up;
  up.up = true;
  up.characterId = 2;
  up.depth = 1;
  button.records.push_back(up);
  movie.define(button);
  // The chain runs button 66 to shape 2 to bitmap 1, through a button record and a bitmap fill.
  // The order shows build follows both kinds of reference, not just placements.
  movie.root().place(1, 1, 66);
  const std::vector<std::string> expected = {"def 1", "def 2", "def 66", "place 1", "show"};
  EXPECT_EQ(describe(movie.build().tags), expected);
}

// ---- Shapes, pictures, sounds -----------------------------------------------

TEST(Shape, EdgesCloseExactlyAndBoundsFitTheCurves) {
  // The rounded rectangle spans -40..40 by -20..20 px, which is -800..800 by -400..400 twips. The
  // 10 by 5 ellipse at the origin lies inside it, so the bounds are the rectangle's.
  const swf::DefineShape s = builder::ShapeBuilder()
                                 .fill({255, 255, 255, 255})
                                 .roundedRect(-40, -20, 80, 40, 5)
                                 .ellipse(0, 0, 10, 5)
                                 .build(60);
  EXPECT_EQ(s.bounds, (swf::Rect{-800, 800, -400, 400}));
  // Each path returns to its start: the edges of a path sum to zero.
  swf::Twips dx = 0, dy = 0;
  int paths = 0;
  auto check = [&] {
    EXPECT_EQ(dx, 0);
    EXPECT_EQ(dy, 0);
  };
  // Each StyleChange opens a new path. The running sums of the previous path are checked, then
  // reset.
  for (const swf::ShapeRecord& r : s.shape.records) {
    if (const auto* c = std::get_if<swf::StyleChange>(&r)) {
      if (paths++ > 0) {
        check();
      }
      dx = dy = 0;
      EXPECT_EQ(c->fillStyle1, 1u);
    } else if (const auto* e = std::get_if<swf::StraightEdge>(&r)) {
      dx += e->dx;
      dy += e->dy;
    } else {
      const auto& q = std::get<swf::CurvedEdge>(r);
      // A curved edge moves by its control delta and then its anchor delta, so both count toward
      // closing.
      dx += q.controlDx + q.anchorDx;
      dy += q.controlDy + q.anchorDy;
    }
  }
  check();
  EXPECT_EQ(paths, 2);
}

TEST(Picture, SizeAndAlphaPlane) {
  // 64 by 32 px needs 6144 RGB bytes and a 2048-byte alpha plane.
  std::vector<std::uint8_t> rgb(std::size_t{64} * 32 * 3, 90);
  std::vector<std::uint8_t> alpha(std::size_t{64} * 32, 255);
  const builder::Picture p = builder::encodePicture(1, 64, 32, rgb, alpha);
  EXPECT_EQ(builder::jpegSize(p.tag.jpegData), (std::pair{64, 32}));
  EXPECT_FALSE(p.tag.alphaData.empty());
  EXPECT_LT(p.tag.alphaData.size(), alpha.size()) << "the plane is compressed";
  // An alpha plane of 5 bytes does not match 64 * 32 pixels and is refused.
  EXPECT_THROW(builder::encodePicture(1, 64, 32, rgb, std::vector<std::uint8_t>(5)),
               builder::BuildError);
  EXPECT_THROW(builder::jpegSize(swf::Bytes{1, 2, 3}), builder::BuildError);
}

// `frames` silent MP3 frames (128 kbit/s, 44.1 kHz, joint stereo): 417
// bytes a frame, 418 with the padding byte that keeps the average; all-zero
// side information decodes to silence.
swf::Bytes silentMp3(int frames) {
  swf::Bytes out;
  // owed carries the fractional frame length. 144000 * 128 / 44100 is 417.96 bytes, leaving 42300
  // per frame. Frame 1 owes 42300 and is not padded; frame 2 reaches 84600, takes the padding byte
  // and keeps 40500.
  long owed = 0;
  for (int i = 0; i < frames; ++i) {
    owed += 144000L * 128 % 44100;
    const bool padded = owed >= 44100;
    if (padded) {
      owed -= 44100;
    }
    const std::size_t start = out.size();
    // Frames are zero-filled past the 4-byte header.
    out.resize(start + 417 + (padded ? 1 : 0), 0);
    out[start] = 0xff;
    out[start + 1] = 0xfb;  // MPEG-1, Layer III, no CRC
    // 0x02 is set only on padded frames, marking the extra byte.
    out[start + 2] = static_cast<std::uint8_t>(0x90 | (padded ? 0x02 : 0));
    out[start + 3] = 0x44;  // joint stereo
  }
  return out;
}

TEST(Sound, SilentFramesCountAsTheSamplesTheyHold) {
  const struct {
    int frames;
    std::uint32_t samples;
  } cases[] = {{1, 1152}, {125, 144000}, {224, 258048}};
  for (const auto& c : cases) {
    const swf::DefineSound s = builder::mp3Sound(39, silentMp3(c.frames));
    EXPECT_EQ(s.sampleCount, c.samples) << c.frames << " frames";
    EXPECT_EQ(s.format, 2);
    EXPECT_EQ(s.rate, 3);
    EXPECT_TRUE(s.stereo);
    // mp3Sound puts two bytes ahead of the MP3 data, and for these streams both are zero.
    EXPECT_EQ(s.data[0], 0);
    EXPECT_EQ(s.data[1], 0);
  }
}

TEST(Sound, TrailingId3TagIsKeptButNotCounted) {
  swf::Bytes mp3 = silentMp3(3);
  // A 128-byte block starting with TAG follows the frames.
  swf::Bytes tag(128, ' ');
  tag[0] = 'T';
  tag[1] = 'A';
  tag[2] = 'G';
  mp3.insert(mp3.end(), tag.begin(), tag.end());
  const swf::DefineSound s = builder::mp3Sound(42, mp3);
  // Only the 3 audio frames count toward samples. The block stays in the data, which is the input
  // plus the 2 leading bytes.
  EXPECT_EQ(s.sampleCount, 3u * 1152);
  EXPECT_EQ(s.data.size(), mp3.size() + 2);
}

TEST(Sound, RefusesWhatIsNotMp3) {
  swf::Bytes cut = silentMp3(2);
  cut.resize(cut.size() - 10);
  // An empty stream, a RIFF header, and a stream cut 10 bytes short of its last frame's end must
  // all throw.
  const swf::Bytes cases[] = {{}, {'R', 'I', 'F', 'F', 0, 0, 0, 0}, cut};
  for (const swf::Bytes& bytes : cases) {
    EXPECT_THROW(builder::mp3Sound(39, bytes), builder::BuildError) << bytes.size() << " bytes";
  }
}

}  // namespace
