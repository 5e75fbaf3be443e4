// The game screen's objects as the built movie holds them: what root frame 301 shows and
// nothing more, the lock and its pins, the key's pieces and cut levels, the machine's bar,
// the lid's fade, the end sign, the lock drawing they are cut from, and how the blade
// meets the pins when the key is tried in the lock.
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "assets/builder/pictures.h"
#include "assets/tests/movie_replay.h"

namespace movie_test {
namespace {

// The key-art scales as 16.16 fractions: 28072/65536 is about 0.4283, and 33953/65536 about
// 0.5181. The ids are the characters these tests look up directly.
constexpr double kKeyArtX = 28072.0 / 65536, kKeyArtY = 33953.0 / 65536;
constexpr std::uint16_t kKey = 154, kBow = 123, kLid = 159, kSign = 165, kMachine = 108;
constexpr std::uint16_t kLockDrawing = 109;

// Pixels of a shape's bounds.
struct Box {
  double x0, x1, y0, y1;
};
Box boxOf(const swf::Rect& r) {
  // Rect fields are in twips, 20 to a pixel.
  return {r.xMin / 20.0, r.xMax / 20.0, r.yMin / 20.0, r.yMax / 20.0};
}
// Looks the shape up in the built movie by its character id.
Box boxOf(std::uint16_t shapeId) { return boxOf(builtMovie().shape(shapeId).bounds); }

// Each edge of `got` within `tolerance` pixels of `want`'s.
void expectBox(const Box& got, const Box& want, double tolerance, const std::string& what) {
  // Each edge gets its own message, so a failure names the side that is off.
  EXPECT_NEAR(got.x0, want.x0, tolerance) << what << ": left edge";
  EXPECT_NEAR(got.x1, want.x1, tolerance) << what << ": right edge";
  EXPECT_NEAR(got.y0, want.y0, tolerance) << what << ": top edge";
  EXPECT_NEAR(got.y1, want.y1, tolerance) << what << ": bottom edge";
}

// The one shape a one-frame clip holds at depth 1.
std::uint16_t shapeOfClip(std::uint16_t clip, std::size_t frame = 0) {
  // replay yields one display list per frame. The chosen frame must hold depth 1, or at() throws.
  const auto frames = replay(builtMovie().sprite(clip).tags);
  return frames.at(frame).at(1).id;
}

bool isSprite(std::uint16_t id) {
  // A linear scan of the root tags. Sprites are defined only there, so nested lists need no
  // search.
  for (const swf::Tag& tag : builtMovie().movie.tags) {
    if (const auto* s = std::get_if<swf::DefineSprite>(&tag.body); s && s->id == id) {
      return true;
    }
  }
  return false;
}

const swf::DefineBitsJpeg& lockDrawing() {
  for (const swf::Tag& tag : builtMovie().movie.tags) {
    // The search is by id and type, so a shape reusing id 109 is not mistaken for the drawing.
    if (const auto* b = std::get_if<swf::DefineBitsJpeg>(&tag.body); b && b->id == kLockDrawing) {
      return *b;
    }
  }
  // Throwing makes a missing drawing fail the calling test instead of returning a dangling
  // reference.
  throw std::runtime_error("no lock drawing in the movie");
}

// ---- Root frame 301 ---------------------------------------------------------------------

TEST(GameScreenFrame, HoldsItsTwentySevenObjectsAndNothingElse) {
  // The depths are compared as sets, so an extra object or a missing one fails the test, whatever
  // the order.
  const std::set<std::uint16_t> expected = {1,  2,  5,  8,  11, 14, 17, 20, 21, 22, 23, 24, 25, 26,
                                            27, 29, 34, 39, 52, 54, 56, 58, 60, 62, 64, 67, 70, 72};
  std::set<std::uint16_t> shown;
  for (const auto& [depth, object] : builtMovie().frame(301)) {
    shown.insert(depth);
  }
  EXPECT_EQ(shown, expected) << "depths 28 and 33 show nothing and are left out; frame 300's "
                                "objects are all gone";
}

TEST(GameScreenFrame, TitlePlateAndCurtains) {
  const DisplayList& list = builtMovie().frame(301);
  // The plate at depth 20 must be character 59.
  EXPECT_EQ(list.at(20).id, 59) << "the title's plate";
  const struct {
    std::uint16_t depth;
    double left;
  } curtains[] = {{70, 320}, {72, -400}};
  for (const auto& c : curtains) {
    const Shown& s = list.at(c.depth);
    const Box b = boxOf(s.id);
    EXPECT_NEAR(s.x() + b.x0, c.left, 0.05) << "depth " << c.depth;
    EXPECT_NEAR(s.x() + b.x1, c.left + 400, 0.05) << "depth " << c.depth;
    EXPECT_NEAR(s.y() + b.y0, 0, 0.05) << "depth " << c.depth;
    EXPECT_NEAR(s.y() + b.y1, 480, 0.05) << "depth " << c.depth;
    const auto& fill = builtMovie().shape(s.id).shape.fills.at(0);
    EXPECT_EQ(fill.color, (swf::Rgba{255, 255, 255, 255})) << "depth " << c.depth;
  }
}

// ---- The lock and its pins ----------------------------------------------------------------

TEST(Lock, ThreeLayers) {
  // The lock is the object at depth 34 of frame 301. It is a sprite of one frame with three
  // depths: wall, picture and shade.
  const std::uint16_t lock = builtMovie().frame(301).at(34).id;
  ASSERT_TRUE(isSprite(lock));
  const auto frames = replay(builtMovie().sprite(lock).tags);
  ASSERT_EQ(frames.size(), 1u);
  ASSERT_EQ(frames[0].size(), 3u);

  // The grey back, outlined; its bounds take half the 1 px line.
  const Box wall = boxOf(frames[0].at(1).id);
  expectBox(wall, {-49.5, 57.5, -137.3, -28.3}, 0.01, "the grey back and half its line");
  const swf::Shape& wallShape = builtMovie().shape(frames[0].at(1).id).shape;
  EXPECT_EQ(wallShape.fills.at(0).color, (swf::Rgba{0xd0, 0xcd, 0xc6, 255}));
  EXPECT_EQ(wallShape.lines.at(0).color, (swf::Rgba{0xd1, 0xcc, 0xc6, 255}));

  // The lock picture, pieces of the drawing at the key-art scale.
  const Shown& picture = frames[0].at(2);
  // The picture is placed at the key-art scale. Its bounds times that scale give its size in the
  // lock, for example about -57 to 56.9 across.
  EXPECT_NEAR(picture.scaleX(), kKeyArtX, 1e-9);
  EXPECT_NEAR(picture.scaleY(), kKeyArtY, 1e-9);
  const Box p = boxOf(picture.id);
  EXPECT_NEAR(p.x0 * kKeyArtX, -57, 0.03);
  EXPECT_NEAR(p.x1 * kKeyArtX, 56.9, 0.03);
  EXPECT_NEAR(p.y0 * kKeyArtY, -157.5, 0.03);
  EXPECT_NEAR(p.y1 * kKeyArtY, 0, 0.03);
  const swf::Shape& pieces = builtMovie().shape(picture.id).shape;
  ASSERT_FALSE(pieces.fills.empty());
  // Every fill of the picture must draw from the lock drawing; a solid fill would show as a flat
  // patch.
  for (const swf::FillStyle& fill : pieces.fills) {
    EXPECT_EQ(fill.bitmapId, kLockDrawing);
  }

  // The shade over the keyway.
  const Box shade = boxOf(frames[0].at(3).id);
  // A black fill at alpha 166 darkens the keyway.
  expectBox(shade, {-31.75, 52.25, -79.2, -42.25}, 0.03, "the keyway's shade");
  EXPECT_EQ(builtMovie().shape(frames[0].at(3).id).shape.fills.at(0).color,
            (swf::Rgba{0, 0, 0, 166}));
}

TEST(Lock, PinIsCutFromTheDrawing) {
  // The pin at depth 52 is a one-frame clip.
  const std::uint16_t pin = builtMovie().frame(301).at(52).id;
  ASSERT_EQ(replay(builtMovie().sprite(pin).tags).size(), 1u);
  const std::uint16_t shape = shapeOfClip(pin);
  const Box b = boxOf(shape);
  expectBox(b, {-9, 9, -70, 0}, 0.03, "the pin, its tip at the origin");
  // In its own pixels the pin is 18 by 70. At key-art scale that is 18 * 0.4283 = 7.7 wide and 70
  // * 0.5181 = 36.3 tall.
  EXPECT_NEAR((b.x1 - b.x0) * kKeyArtX, 7.7, 0.05);
  EXPECT_NEAR((b.y1 - b.y0) * kKeyArtY, 36.3, 0.05);
  EXPECT_EQ(builtMovie().shape(shape).shape.fills.at(0).bitmapId, kLockDrawing);
}

// ---- The key ------------------------------------------------------------------------------

struct SegmentCase {
  std::uint16_t id;
  const char* name;
  double width;
  // heights are the segment's height at cut levels 1 to 5; level 1, at 69, is the uncut height.
  std::array<double, 5> heights;
};

// Each entry gives the segment's sprite id, its instance name inside the key, its width in px, and
// its five heights.
const SegmentCase kSegments[] = {
    {153, "llave1", 37, {69, 46.2, 37.2, 28.2, 18.2}},
    {147, "llave2", 29, {69, 47.2, 38.2, 27.2, 16.2}},
    {141, "llave3", 32, {69, 47.2, 37.2, 28.2, 17.2}},
    {135, "llave4", 31, {69, 47.2, 37.2, 27.2, 16.2}},
    {129, "llave5", 63.95, {69, 47.2, 36.2, 28.2, 18.2}},
};

class SegmentLevels : public ::testing::TestWithParam<SegmentCase> {};

TEST_P(SegmentLevels, FiveHeightsOverOneLowerEdge) {
  const SegmentCase& c = GetParam();
  const auto frames = replay(builtMovie().sprite(c.id).tags);
  // Each segment sprite has five frames, one per cut level, with one shape at depth 1.
  ASSERT_EQ(frames.size(), 5u);
  std::optional<swf::Matrix> picture;
  for (int level = 1; level <= 5; ++level) {
    const auto& shown = frames.at(static_cast<std::size_t>(level - 1));
    ASSERT_EQ(shown.size(), 1u) << c.name << " level " << level;
    const Box b = boxOf(shown.at(1).id);
    const double h = c.heights.at(static_cast<std::size_t>(level - 1));
    EXPECT_NEAR(b.x0, -c.width / 2, 0.03) << c.name << " level " << level;
    EXPECT_NEAR(b.x1, c.width / 2, 0.03) << c.name << " level " << level;
    // Only the top edge moves between levels, so a deeper cut lowers the upper edge while the
    // lower edge stays at 0.
    EXPECT_NEAR(b.y1, 0, 1e-9) << c.name << " level " << level << ": the lower edge stays";
    EXPECT_NEAR(b.y0, -h, 0.03) << c.name << " level " << level;
    // Every level shows the same picture, placed alike: the lower part of the uncut one.
    const swf::FillStyle& fill = builtMovie().shape(shown.at(1).id).shape.fills.at(0);
    EXPECT_EQ(fill.bitmapId, kLockDrawing) << c.name << " level " << level;
    if (!picture) {
      picture = fill.matrix;
    }
    // The first level's fill matrix is the reference. The cut trims the shape, not the picture, so
    // every level must keep the same matrix.
    EXPECT_EQ(fill.matrix, *picture) << c.name << " level " << level;
  }
}

// The segment name becomes the test name, for example Key/SegmentLevels.llave3.
INSTANTIATE_TEST_SUITE_P(Key, SegmentLevels, ::testing::ValuesIn(kSegments),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(Key, NeckContinuesTheBlade) {
  // Depth 1 of the key's first frame is the neck.
  const auto key = replay(builtMovie().sprite(kKey).tags);
  const Box b = boxOf(key.at(0).at(1).id);
  expectBox(b, {18, 23.25, -126.5, -57.5}, 0.03, "the neck");
  EXPECT_EQ(builtMovie().shape(key.at(0).at(1).id).shape.fills.at(0).bitmapId, kLockDrawing);
}

TEST(Key, BowBrassGreenAndRedShareOneOutline) {
  // Frame 1 shows the brass shape itself; frames 2 and 3 show clips that hold flat silhouettes.
  const auto frames = replay(builtMovie().sprite(kBow).tags);
  ASSERT_EQ(frames.size(), 3u);
  const std::uint16_t brass = frames[0].at(1).id;
  EXPECT_FALSE(isSprite(brass));
  EXPECT_EQ(builtMovie().shape(brass).shape.fills.at(0).bitmapId, kLockDrawing);
  // The silhouettes are compared to this outline, so brass and colours must line up within 0.6 px.
  const Box outline = boxOf(brass);
  // In key units; the bow's origin stands at x 99.1.
  expectBox({outline.x0 + 99.1, outline.x1 + 99.1, outline.y0, outline.y1},
            {23.2, 174.3, -156.4, -14.1}, 0.6, "the brass bow");

  const struct {
    std::size_t frame;
    swf::Rgba color;
  } silhouettes[] = {{1, {0x99, 0xcc, 0x00, 255}}, {2, {0x99, 0x00, 0x00, 255}}};
  for (const auto& s : silhouettes) {
    const std::uint16_t clip = frames.at(s.frame).at(1).id;
    ASSERT_TRUE(isSprite(clip)) << "frame " << s.frame + 1;
    const std::uint16_t shape = shapeOfClip(clip);
    const swf::Shape& flat = builtMovie().shape(shape).shape;
    ASSERT_EQ(flat.fills.size(), 1u);
    EXPECT_EQ(flat.fills[0].type, swf::FillType::Solid);
    EXPECT_EQ(flat.fills[0].color, s.color) << "frame " << s.frame + 1;
    const Box b = boxOf(shape);
    expectBox(b, outline, 0.6, "silhouette of frame " + std::to_string(s.frame + 1));
    // An equal record count, against the brass shape, shows the silhouette reuses its edge list
    // rather than a simplified outline.
    EXPECT_EQ(flat.records.size(), builtMovie().shape(brass).shape.records.size())
        << "the same edges, hole included";
  }
}

// ---- The machine, the lid and the sign ------------------------------------------------------

TEST(Machine, PictureCoversItsPlaceAndTheBarRunsItsPath) {
  // The machine sprite has 12 frames: the picture at depth 1 throughout, and the bar at depth 3
  // from frame 2.
  const auto frames = replay(builtMovie().sprite(kMachine).tags);
  ASSERT_EQ(frames.size(), 12u);
  const Shown& picture = frames[0].at(1);
  EXPECT_NEAR(picture.x(), -122, 0.03);
  EXPECT_NEAR(picture.y(), -326, 0.03);
  EXPECT_NEAR(picture.scaleX(), 4.773407, 1e-5);
  EXPECT_NEAR(picture.scaleY(), 4.618744, 1e-5);
  const Box b = boxOf(picture.id);
  expectBox(b, {0, 93.95, 0, 64}, 0.03, "the machine picture");
  // On the stage, with the machine at its place.
  const Shown& machine = builtMovie().frame(301).at(29);
  // These map sprite coordinates to the stage through the machine's placement at depth 29 of frame
  // 301. The left edge, for example, is machine.x + machine.scaleX * (-122 + 4.7734 * 0), which
  // must land at 62.2.
  auto stageX = [&](double x) { return machine.x() + machine.scaleX() * x; };
  auto stageY = [&](double y) { return machine.y() + machine.scaleY() * y; };
  EXPECT_NEAR(stageX(picture.x() + picture.scaleX() * b.x0), 62.2, 0.05);
  EXPECT_NEAR(stageX(picture.x() + picture.scaleX() * b.x1), 254.3, 0.05);
  EXPECT_NEAR(stageY(picture.y() + picture.scaleY() * b.y0), 236.6, 0.05);
  EXPECT_NEAR(stageY(picture.y() + picture.scaleY() * b.y1), 389.8, 0.06);
  // The picture is drawn with solid fills only, not a bitmap.
  for (const swf::FillStyle& fill : builtMovie().shape(picture.id).shape.fills) {
    EXPECT_EQ(fill.type, swf::FillType::Solid) << "flat shades";
  }

  // Bar positions for frames 2 to 12, in sprite pixels.
  const double path[11][2] = {{43.55, -269.75}, {43.80, -265.40}, {44.00, -261.00},
                              {44.25, -256.65}, {44.45, -252.30}, {45.35, -248.80},
                              {46.30, -245.35}, {47.20, -241.85}, {48.60, -238.35},
                              {50.05, -234.90}, {51.45, -231.40}};
  EXPECT_FALSE(frames[0].contains(3)) << "no bar at rest";
  // The bar character is taken from frame 2, and each later frame must show the same one.
  const std::uint16_t bar = frames[1].at(3).id;
  for (int f = 2; f <= 12; ++f) {
    const auto& list = frames.at(static_cast<std::size_t>(f - 1));
    ASSERT_TRUE(list.contains(3)) << "frame " << f;
    EXPECT_EQ(list.at(3).id, bar) << "frame " << f;
    EXPECT_NEAR(list.at(3).x(), path[f - 2][0], 1e-9) << "frame " << f;
    EXPECT_NEAR(list.at(3).y(), path[f - 2][1], 1e-9) << "frame " << f;
    // The bar's lowest edge stays above an uncut blade in the cutter (stage y 291.5).
    EXPECT_LT(stageY(list.at(3).y()), 291.5) << "frame " << f;
  }
  const Box barBox = boxOf(bar);
  expectBox(barBox, {-8.65, 8.65, -3.7, 0.5}, 0.03, "the bar and half its line");
  const swf::Shape& barShape = builtMovie().shape(bar).shape;
  EXPECT_EQ(barShape.fills.at(0).color, (swf::Rgba{255, 255, 0, 255}));
  EXPECT_EQ(barShape.lines.at(0).color, (swf::Rgba{255, 255, 0, 255}));
  // Width 20 is in twips, one pixel.
  EXPECT_EQ(barShape.lines.at(0).width, 20);
}

TEST(Lid, SeventyAlphasOfItsPlate) {
  // Alphas are stored as value times 256. Frames 1 to 10 fade from 256 to 77, frames 11 to 60 hold
  // 77, and frames 61 to 70 rise back to 256.
  std::array<int, 70> expected{};
  const int fading[] = {256, 236, 216, 196, 176, 157, 137, 117, 97, 77};
  const int rising[] = {95, 113, 131, 149, 167, 184, 202, 220, 238, 256};
  for (int f = 1; f <= 70; ++f) {
    expected.at(static_cast<std::size_t>(f - 1)) =
        f <= 10 ? fading[f - 1] : (f <= 60 ? 77 : rising[f - 61]);
  }
  const auto frames = replay(builtMovie().sprite(kLid).tags);
  ASSERT_EQ(frames.size(), 70u);
  const std::uint16_t plate = frames[0].at(1).id;
  for (int f = 1; f <= 70; ++f) {
    const auto& list = frames.at(static_cast<std::size_t>(f - 1));
    ASSERT_EQ(list.size(), 1u) << "frame " << f;
    EXPECT_EQ(list.at(1).id, plate) << "frame " << f << ": one plate throughout";
    // alpha() is converted back to the stored scale and rounded, so the comparison is exact.
    EXPECT_EQ(std::lround(list.at(1).alpha() * 256), expected.at(static_cast<std::size_t>(f - 1)))
        << "frame " << f;
  }

  // The plate is a clip, so its shape is read through the clip's depth 1.
  const swf::Shape& shape = builtMovie().shape(shapeOfClip(plate)).shape;
  ASSERT_EQ(shape.fills.size(), 1u);
  EXPECT_EQ(shape.fills[0].type, swf::FillType::RadialGradient);
  // The set holds the red channel of each stop; with r = g = b enforced, it counts distinct greys.
  std::set<std::uint32_t> colors;
  for (const auto& r : shape.fills[0].gradient.records) {
    EXPECT_EQ(r.color.r, r.color.g) << "greys only";
    EXPECT_EQ(r.color.g, r.color.b) << "greys only";
    colors.insert(r.color.r);
  }
  EXPECT_EQ(colors.size(), 5u);
  EXPECT_TRUE(colors.contains(0) && colors.contains(255)) << "black and white among them";
  EXPECT_EQ(shape.lines.at(0).color, (swf::Rgba{0xd1, 0xcc, 0xc6, 255}));
  const Box b = boxOf(shapeOfClip(plate));
  expectBox(b, {-52.25, 52.25, -110.5, 0.5}, 0.03, "the plate, its tab and half its line");
}

TEST(EndSign, PanelAndOneMessageAFrame) {
  const auto frames = replay(builtMovie().sprite(kSign).tags);
  ASSERT_EQ(frames.size(), 4u);
  const struct {
    std::uint16_t id;
    double x, y;
  } messages[] = {{161, -106, -281.3}, {162, -96, -262.3}, {163, -96, -262.3}, {164, -98, -262.3}};
  const std::uint16_t panel = frames[0].at(1).id;
  for (std::size_t f = 0; f < 4; ++f) {
    ASSERT_EQ(frames[f].size(), 2u) << "frame " << f + 1;
    EXPECT_EQ(frames[f].at(1).id, panel);
    EXPECT_EQ(frames[f].at(2).id, messages[f].id) << "frame " << f + 1;
    EXPECT_NEAR(frames[f].at(2).x(), messages[f].x, 1e-9) << "frame " << f + 1;
    EXPECT_NEAR(frames[f].at(2).y(), messages[f].y, 1e-9) << "frame " << f + 1;
  }
  const Box b = boxOf(panel);
  expectBox(b, {-160, 160, -371, 109.05}, 0.03, "the panel");
  const swf::Shape& shape = builtMovie().shape(panel).shape;
  EXPECT_EQ(shape.fills.at(0).color, (swf::Rgba{0x99, 0x99, 0x99, 255}));
  EXPECT_TRUE(shape.lines.empty()) << "no outline";
}

// ---- The lock drawing ---------------------------------------------------------------------

std::vector<std::uint8_t> drawingAlpha() {
  const swf::DefineBitsJpeg& b = lockDrawing();
  // The buffer is sized for one alpha byte per pixel of a 418 by 305 drawing.
  std::vector<std::uint8_t> alpha(std::size_t{418} * 305);
  uLongf size = alpha.size();
  const int status = uncompress(alpha.data(), &size, b.alphaData.data(), b.alphaData.size());
  // A failed inflate, or a plane of any other size, throws. Tests then never read a short or
  // oversized plane as if it fit.
  if (status != Z_OK || size != alpha.size()) {
    throw std::runtime_error("the lock drawing's alpha plane does not inflate to 418 x 305");
  }
  return alpha;
}

TEST(LockDrawing, SizeAndOnOffMask) {
  const auto [width, height] = builder::jpegSize(lockDrawing().jpegData);
  EXPECT_EQ(width, 418);
  EXPECT_EQ(height, 305);
  const std::vector<std::uint8_t> alpha = drawingAlpha();
  const auto on = std::count(alpha.begin(), alpha.end(), 255);
  const auto off = std::count(alpha.begin(), alpha.end(), 0);
  // Only 0 and 255 may occur, so the two counts must cover every pixel.
  EXPECT_EQ(on + off, static_cast<long>(alpha.size())) << "every pixel in or out";
  EXPECT_GT(on, 0);
  EXPECT_GT(off, 0);
}

// The picture pixel under a shape's point (x, y) of a bitmap fill.
std::pair<double, double> pictureAt(const swf::Matrix& m, double x, double y) {
  // Inverts the fill's scale and translation only. Shape pixels are first taken to twips (times
  // 20), then the translation is removed and the result divided by the scale. An absent scale
  // counts as 1.
  const double sx = m.scale ? m.scale->first.value() : 1,
               sy = m.scale ? m.scale->second.value() : 1;
  return {(x * 20 - m.translateX) / sx, (y * 20 - m.translateY) / sy};
}

// Every piece whose picture is a rectangle of the drawing is fully opaque inside, at every
// cut level: no piece of brass shows a hole or the drawing's edge.
TEST(LockDrawing, BladeAndNeckPiecesAreSolid) {
  const std::vector<std::uint8_t> alpha = drawingAlpha();
  // Collects every cut level of every segment, plus the neck; each entry keeps a readable name for
  // the failure message.
  std::vector<std::pair<std::string, std::uint16_t>> pieces;
  for (const SegmentCase& c : kSegments) {
    const auto frames = replay(builtMovie().sprite(c.id).tags);
    for (std::size_t f = 0; f < frames.size(); ++f) {
      pieces.emplace_back(std::string(c.name) + " level " + std::to_string(f + 1),
                          frames[f].at(1).id);
    }
  }
  pieces.emplace_back("neck", replay(builtMovie().sprite(kKey).tags).at(0).at(1).id);
  for (const auto& [name, id] : pieces) {
    const swf::DefineShape& shape = builtMovie().shape(id);
    const Box b = boxOf(shape.bounds);
    const swf::Matrix& m = shape.shape.fills.at(0).matrix;
    int holes = 0;
    // Sample the inside, half a pixel in from the edges.
    const int rows = static_cast<int>(b.y1 - b.y0), columns = static_cast<int>(b.x1 - b.x0);
    for (int row = 0; row < rows; ++row) {
      for (int column = 0; column < columns; ++column) {
        const auto [u, v] = pictureAt(m, b.x0 + 0.5 + column, b.y0 + 0.5 + row);
        const int pu = static_cast<int>(std::floor(u)), pv = static_cast<int>(std::floor(v));
        // A sample counts as a hole when it falls outside the 418 by 305 drawing or on a pixel
        // whose alpha is not 255.
        if (pu < 0 || pv < 0 || pu >= 418 || pv >= 305 ||
            alpha[static_cast<std::size_t>(pv) * 418 + pu] != 255) {
          ++holes;
        }
      }
    }
    EXPECT_EQ(holes, 0) << name << " shows " << holes << " pixels outside the drawing";
  }
}

// ---- The blade meets the pins ---------------------------------------------------------------

// Where the game puts the key to try it, and the pins' tips for codes 1 to 5.
constexpr double kKeyInLockX = 93, kKeyInLockY = 201;
// Indexed by code minus one, so code 1's tip sits at stage y 135.
constexpr std::array<double, 5> kPinTipForCode = {135, 145, 151, 156, 160};

TEST(KeyInLock, EveryPinClearsItsSegmentCutToItsCode) {
  // The key's first frame gives the segments' placements. The key's scale is taken from depth 39
  // of frame 301, while its position comes from kKeyInLockX and kKeyInLockY.
  const auto key = replay(builtMovie().sprite(kKey).tags).at(0);
  const Shown& keyOnStage = builtMovie().frame(301).at(39);
  const double ksx = keyOnStage.scaleX(), ksy = keyOnStage.scaleY();
  std::ostringstream table;
  table << "segment code level: pin tip, upper edge, gap\n";
  // Segment N (llave1 ... llave5) lies under pin 6 - N.
  for (int n = 1; n <= 5; ++n) {
    const SegmentCase& c = kSegments[n - 1];
    const Shown* segment = nullptr;
    // Segments are found by instance name, not by depth.
    for (const auto& [depth, shown] : key) {
      if (shown.name == c.name) {
        segment = &shown;
      }
    }
    ASSERT_NE(segment, nullptr) << c.name;
    // Pins stand at depths 52 to 60 in steps of 2: segment 1 uses depth 60 and segment 5 uses
    // depth 52.
    const Shown& pin = builtMovie().frame(301).at(static_cast<std::uint16_t>(52 + 2 * (5 - n)));
    const Box pinBox = boxOf(shapeOfClip(pin.id));
    const auto levels = replay(builtMovie().sprite(segment->id).tags);
    ASSERT_EQ(levels.size(), 5u);

    // The pin stands wholly over its segment.
    const Box uncut = boxOf(levels[0].at(1).id);
    // Segment edges on the stage: the key's origin, plus the key scale times the segment's offset
    // and bound.
    const double segLeft = kKeyInLockX + ksx * (segment->x() + uncut.x0);
    const double segRight = kKeyInLockX + ksx * (segment->x() + uncut.x1);
    const double pinLeft = pin.x() + pin.scaleX() * pinBox.x0;
    const double pinRight = pin.x() + pin.scaleX() * pinBox.x1;
    EXPECT_GE(pinLeft, segLeft) << c.name << ": pin x " << pinLeft << " to " << pinRight
                                << ", segment x " << segLeft << " to " << segRight;
    EXPECT_LE(pinRight, segRight) << c.name << ": pin x " << pinLeft << " to " << pinRight
                                  << ", segment x " << segLeft << " to " << segRight;

    for (int code = 1; code <= 5; ++code) {
      const double tip =
          kPinTipForCode.at(static_cast<std::size_t>(code - 1)) + pin.scaleY() * pinBox.y1;
      for (int level = 1; level <= 5; ++level) {
        const Box cut = boxOf(levels.at(static_cast<std::size_t>(level - 1)).at(1).id);
        // The segment's upper edge on the stage at this cut level; levels 2 to 5 sit lower because
        // of the cut.
        const double edge = kKeyInLockY + ksy * (segment->y() + cut.y0);
        const double gap = edge - tip;  // > 0: the tip stands above the edge
        table << c.name << " " << code << " " << level << ": " << tip << ", " << edge << ", " << gap
              << "\n";
        // At the matching level the tip must clear the edge by 0.42 to 2.82 px. A shallower cut
        // must overlap by at least 2.88 px, and a deeper one must leave at least 5.6 px, each with
        // 0.005 of slack.
        if (level == code) {
          EXPECT_GE(gap, 0.42 - 0.005) << c.name << " code " << code;
          EXPECT_LE(gap, 2.82 + 0.005) << c.name << " code " << code;
        } else if (level < code) {
          EXPECT_LE(gap, -2.88 + 0.005)
              << c.name << " code " << code << " level " << level << ": the pin overlaps the blade";
        } else {
          EXPECT_GE(gap, 5.6 - 0.005) << c.name << " code " << code << " level " << level;
        }
      }
    }
  }
  // The blade's lower edge in the lock.
  EXPECT_NEAR(kKeyInLockY + ksy * key.at(12).y(), 171.21, 0.01);
  // The full table of gaps is printed only when some check above has failed.
  if (HasFailure()) {
    ADD_FAILURE() << table.str();
  }
}

}  // namespace
}  // namespace movie_test
