// Bitmap fills: decoding, the alpha plane, clipping, repeating, smoothing.
#include <gtest/gtest.h>

#include "render/bitmap_cache.h"
#include "render/bitmap_decoder.h"
#include "render/tests/draw_test_support.h"

namespace render::testing {
namespace {

constexpr swf::Rgba kWhite{255, 255, 255, 255};
constexpr swf::Rgba kRed{255, 0, 0, 255};
constexpr swf::Rgba kGreen{0, 255, 0, 255};
constexpr swf::Rgba kBlue{0, 0, 255, 255};
constexpr swf::Rgba kYellow{255, 255, 0, 255};

// 16 x 16: red, green / blue, yellow quadrants (on JPEG block edges, so
// that they come back clean). Alpha: opaque, clear / half, opaque.
Picture quadrants() {
  // Colour and alpha are set per quadrant. Alpha goes into the separate plane only when
  // `pictureTag` is asked for one.
  Picture p{16, 16, {}};
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      bool right = x >= 8, bottom = y >= 8;
      swf::Rgba c = bottom ? (right ? kYellow : kBlue) : (right ? kGreen : kRed);
      c.a = bottom ? (right ? 255 : 128) : (right ? 0 : 255);
      p.pixels.push_back(c);
    }
  }
  return p;
}

// `pixelScale` multiplies the 20 twips per picture pixel. For example, 4 gives 80 twips, so each
// picture pixel covers 4 by 4 stage pixels.
swf::FillStyle bitmapFill(swf::FillType type, std::uint16_t id, double pixelScale) {
  swf::FillStyle f;
  f.type = type;
  f.bitmapId = id;
  // The bitmap matrix maps picture pixels to twips: 20 draws them 1:1.
  f.matrix = fillMatrix(20 * pixelScale, 20 * pixelScale, 0, 0);
  return f;
}

class BitmapFills : public ::testing::Test {
 protected:
  // Picture 1 has no alpha plane and picture 2 has one, built from the same quadrants.
  void SetUp() override {
    pictures_.add(pictureTag(1, quadrants(), false));
    pictures_.add(pictureTag(2, quadrants(), true));
  }
  // Every test stage is 80 by 40 pixels and holds a single placed shape.
  player::DrawList listOf(const swf::DefineShape& shape, player::ColorXf xf = {}) {
    player::DrawList list;
    list.stageWidth = 80;
    list.stageHeight = 40;
    list.bitmaps = &pictures_;
    list.commands = {place(shape, {}, xf)};
    return list;
  }
  Pictures pictures_;
};

TEST_F(BitmapFills, ClippedPictureGoesOnWithItsEdgeRepeatedPictureTiles) {
  struct Case {
    swf::FillType type;
    swf::Rgba at20top, at20bottom;
  };
  // The shape is 64 pixels wide and the picture 16, so x = 20 lies past the picture. A clipped
  // fill stretches its last column (green over yellow) there, while a repeating one starts again
  // at column 4 (red over blue).
  for (auto c : {Case{swf::FillType::ClippedBitmap, kGreen, kYellow},
                 Case{swf::FillType::RepeatingBitmap, kRed, kBlue}}) {
    auto shape = rectShape(0, 0, 64, 16, bitmapFill(c.type, 1, 1));
    Shot shot(listOf(shape), 1);
    SCOPED_TRACE(c.type == swf::FillType::ClippedBitmap ? "clipped" : "repeating");
    EXPECT_PIXEL(shot, 4, 4, kRed, 6);
    EXPECT_PIXEL(shot, 12, 12, kYellow, 6);
    EXPECT_PIXEL(shot, 20, 4, c.at20top, 6);
    EXPECT_PIXEL(shot, 20, 12, c.at20bottom, 6);
    // The shape is only 16 pixels high, so y = 20 must stay the stage colour.
    EXPECT_PIXEL(shot, 20, 20, kWhite, 0);  // outside the shape
  }
}

TEST_F(BitmapFills, SmoothingBlendsScaledPixelsAndItsAbsenceKeepsThemHard) {
  // Scaled 4 times, the quadrants meet at x = 32.
  auto hard = rectShape(0, 0, 64, 32, bitmapFill(swf::FillType::NonSmoothedClippedBitmap, 1, 4));
  auto soft = rectShape(0, 0, 64, 32, bitmapFill(swf::FillType::ClippedBitmap, 1, 4));
  Shot hardShot(listOf(hard), 1);
  Shot softShot(listOf(soft), 1);
  // With hard pixels, the red-green border falls exactly between columns 31 and 32.
  EXPECT_PIXEL(hardShot, 31, 10, kRed, 6);
  EXPECT_PIXEL(hardShot, 32, 10, kGreen, 6);
  // When smoothed, column 31 mixes red with green, so both channels are well above zero.
  swf::Rgba blended = softShot.at(31, 10);
  EXPECT_GT(blended.g, 40) << "smoothed edge pixel " << blended;
  EXPECT_GT(blended.r, 100) << "smoothed edge pixel " << blended;
}

TEST_F(BitmapFills, PictureDrawnMuchSmallerAveragesAllItsPixels) {
  // Upright stripes, 4 pixels black and 4 white, drawn at an eighth of
  // their size and shifted so that a single sample would land on white.
  Picture stripes{256, 16, {}};
  // Each stripe period is 8 picture pixels. At 1/8 scale, one period fits in one stage pixel, so
  // only an average over the period gives the expected mid-grey.
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 256; ++x) {
      stripes.pixels.push_back(x % 8 < 4 ? swf::Rgba{0, 0, 0, 255} : kWhite);
    }
  }
  pictures_.add(pictureTag(4, stripes, false));
  swf::FillStyle fill = bitmapFill(swf::FillType::ClippedBitmap, 4, 1.0 / 8);
  // The quarter-pixel shift puts the pixel centres at picture column 4 of each period, which is
  // white, so nearest sampling would fail the test.
  fill.matrix.translateX = tw(-0.25);
  auto shape = rectShape(0, 0, 32, 2, fill);
  for (double scale : {1.0, 2.0}) {
    Shot shot(listOf(shape), scale);
    // At scale 2 the shot is twice as wide, so the sampled range doubles while staying inside the
    // 32-pixel shape.
    for (int x = 4; x < static_cast<int>(28 * scale); x += 5) {
      swf::Rgba c = shot.at(x, 1);
      EXPECT_NEAR(c.g, 128, 40) << "pixel " << x << " at scale " << scale << ": " << c;
    }
  }
}

TEST_F(BitmapFills, AlphaPlaneLetsTheStageShowThrough) {
  auto shape = rectShape(0, 0, 16, 16, bitmapFill(swf::FillType::ClippedBitmap, 2, 1));
  Shot shot(listOf(shape), 1);
  EXPECT_PIXEL(shot, 4, 4, kRed, 6);
  // The top-right quadrant has alpha 0, so the white stage shows unchanged.
  EXPECT_PIXEL(shot, 12, 4, kWhite, 2);
  // Blue at alpha 128 over white gives about half of 255 in red and green.
  EXPECT_PIXEL(shot, 4, 12, (swf::Rgba{127, 127, 255, 255}), 6);
  EXPECT_PIXEL(shot, 12, 12, kYellow, 6);
}

TEST_F(BitmapFills, ColourTransformAppliesToThePicture) {
  auto shape = rectShape(0, 0, 16, 16, bitmapFill(swf::FillType::ClippedBitmap, 2, 1));
  struct Case {
    const char* name;
    player::ColorXf xf;
    swf::Rgba topLeft, topRight, bottomLeft;
  };
  for (const auto& c : {
           // Halving alpha makes red half-clear over white (255, 128, 128). The blue quadrant
           // drops to about a quarter opacity, giving about 191 in red and green.
           Case{"half alpha",
                {1, 1, 1, 0.5, 0, 0, 0, 0},
                {255, 128, 128, 255},
                kWhite,
                {191, 191, 255, 255}},
           Case{"tint", {0, 1, 1, 1, 0, 255, 0, 0}, {0, 255, 0, 255}, kWhite, {127, 255, 255, 255}},
       }) {
    SCOPED_TRACE(c.name);
    Shot shot(listOf(shape, c.xf), 1);
    EXPECT_PIXEL(shot, 4, 4, c.topLeft, 6);
    EXPECT_PIXEL(shot, 12, 4, c.topRight, 2);
    EXPECT_PIXEL(shot, 4, 12, c.bottomLeft, 6);
  }
}

TEST_F(BitmapFills, MissingOrBrokenPictureDrawsNothing) {
  swf::DefineBitsJpeg broken;
  broken.id = 3;
  broken.jpegData = {0xFF, 0xD8, 0x01, 0x02, 0x03};
  pictures_.add(broken);
  // Id 3 holds a broken JPEG and id 99 is absent. In both cases the shape draws nothing, and the
  // red square after it must still appear.
  for (std::uint16_t id : {std::uint16_t{3}, std::uint16_t{99}}) {
    auto shape = rectShape(0, 0, 16, 16, bitmapFill(swf::FillType::ClippedBitmap, id, 1));
    auto list = listOf(shape);
    auto square = rectShape(20, 0, 10, 10, solidFill(kRed));
    list.commands.emplace_back(place(square));
    Shot shot(list, 1);
    EXPECT_PIXEL(shot, 4, 4, kWhite, 0) << "picture " << id;
    EXPECT_PIXEL(shot, 25, 5, kRed, 0) << "picture " << id << ": the next command";
  }
}

TEST_F(BitmapFills, TagChangedAtTheSameAddressIsDecodedAgain) {
  auto shape = rectShape(0, 0, 16, 16, bitmapFill(swf::FillType::ClippedBitmap, 1, 1));
  Shot before(listOf(shape), 1);
  EXPECT_PIXEL(before, 4, 4, kRed, 6);
  Picture blue{16, 16, std::vector<swf::Rgba>(256, kBlue)};
  // The tag is rewritten through the same pointer. The second shot turns blue only if the decoder
  // notices that the bytes changed, not just the address.
  auto* tag = const_cast<swf::DefineBitsJpeg*>(pictures_.bitmap(1));
  tag->jpegData = encodeJpeg(blue);
  Shot after(listOf(shape), 1);
  EXPECT_PIXEL(after, 4, 4, kBlue, 6);
}

TEST(BitmapDecoder, DecodesPremultipliedPixels) {
  auto tag = pictureTag(1, quadrants(), true);
  Surface s = decodeBitmap(tag);
  ASSERT_EQ(cairo_image_surface_get_width(s.get()), 16);
  ASSERT_EQ(cairo_image_surface_get_height(s.get()), 16);
  const auto* data = cairo_image_surface_get_data(s.get());
  int stride = cairo_image_surface_get_stride(s.get());
  auto pixel = [&](int x, int y) {
    return *reinterpret_cast<const std::uint32_t*>(data + std::ptrdiff_t{y} * stride +
                                                   std::ptrdiff_t{x} * 4);
  };
  // The picture has an alpha plane (`pictureTag(…, true)`). Cairo ARGB32 keeps alpha in the top
  // byte and premultiplied blue in the low byte, so a clear pixel must be all zero.
  EXPECT_EQ(pixel(12, 4), 0u) << "a clear pixel holds no colour";
  std::uint32_t half = pixel(4, 12);
  EXPECT_EQ(half >> 24, 128u);
  // Full blue at alpha 128, premultiplied, is about 255 * 128 / 255 = 128.
  EXPECT_NEAR(static_cast<int>(half & 0xff), 128, 3) << std::hex << half;
}

TEST(BitmapDecoder, SkipsTheErroneousHeaderOfOldTools) {
  auto tag = pictureTag(1, quadrants(), false);
  // These four bytes end and then restart a JPEG ahead of the real data.
  tag.jpegData.insert(tag.jpegData.begin(), {0xFF, 0xD9, 0xFF, 0xD8});
  EXPECT_NO_THROW(decodeBitmap(tag));
}

TEST(BitmapDecoder, RefusesBrokenData) {
  struct Case {
    const char* name;
    swf::DefineBitsJpeg tag;
  };
  auto good = pictureTag(1, quadrants(), true);
  auto truncated = good;
  // Cutting the JPEG to a third of its length leaves the picture data incomplete.
  truncated.jpegData.resize(truncated.jpegData.size() / 3);
  auto shortPlane = good;
  Picture small{4, 4, std::vector<swf::Rgba>(16, kRed)};
  // A 4 by 4 plane holds 16 alpha values where the 16 by 16 picture needs 256.
  shortPlane.alphaData = packAlpha(small);
  auto garbledPlane = good;
  // These five bytes are not a zlib stream.
  garbledPlane.alphaData = {1, 2, 3, 4, 5};
  for (const auto& c :
       {Case{"empty", {}},
        Case{"not a picture", {.id = 1, .jpegData = {'G', 'I', 'F'}, .alphaData = {}}},
        Case{"truncated JPEG", truncated}, Case{"short alpha plane", shortPlane},
        Case{"garbled alpha plane", garbledPlane}}) {
    EXPECT_THROW(decodeBitmap(c.tag), BitmapError) << c.name;
  }
}

}  // namespace
}  // namespace render::testing
