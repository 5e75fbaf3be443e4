// Solid fills, gradients, lines and colour transforms.
#include <gtest/gtest.h>

#include <cmath>

#include "render/renderer.h"
#include "render/tests/draw_test_support.h"

namespace render::testing {
namespace {

constexpr swf::Rgba kWhite{255, 255, 255, 255};
constexpr swf::Rgba kRed{255, 0, 0, 255};
constexpr swf::Rgba kBlue{0, 0, 255, 255};

// The stage defaults to 100 × 100 pixels.
player::DrawList listOf(std::vector<player::DrawCommand> commands, double w = 100, double h = 100) {
  player::DrawList list;
  list.stageWidth = w;
  list.stageHeight = h;
  list.commands = std::move(commands);
  return list;
}

TEST(Shapes, SolidSquareHasItsColourAndSharpEdgesOnWholePixels) {
  // Pixel units: the square spans x 10..39 and y 20..59 inclusive, which the seven probes below
  // check from both sides.
  auto square = rectShape(10, 20, 30, 40, solidFill(kRed));
  Shot shot(listOf({place(square)}), 1);
  EXPECT_PIXEL(shot, 25, 40, kRed, 0);
  EXPECT_PIXEL(shot, 10, 20, kRed, 0);  // first pixel inside each edge
  EXPECT_PIXEL(shot, 39, 59, kRed, 0);
  EXPECT_PIXEL(shot, 9, 40, kWhite, 0);  // first pixel outside
  EXPECT_PIXEL(shot, 40, 40, kWhite, 0);
  EXPECT_PIXEL(shot, 25, 19, kWhite, 0);
  EXPECT_PIXEL(shot, 25, 60, kWhite, 0);
}

TEST(Shapes, BackgroundFillsTheStage) {
  auto list = listOf({});
  list.background = {10, 95, 115, 255};
  Shot shot(list, 1);
  EXPECT_PIXEL(shot, 0, 0, list.background, 0);
  EXPECT_PIXEL(shot, 99, 99, list.background, 0);
}

TEST(Shapes, PlacementMatrixMovesAndScales) {
  auto square = rectShape(0, 0, 10, 10, solidFill(kRed));
  // The matrix scales by 2 across and 3 down, then moves by (50, 20). The 10 px square so covers x
  // 50..70 and y 20..50, which puts (70, 30) and (60, 50) just outside it.
  Shot shot(listOf({place(square, {2, 0, 0, 3, 50, 20})}), 1);
  EXPECT_PIXEL(shot, 51, 21, kRed, 0);
  EXPECT_PIXEL(shot, 69, 49, kRed, 0);
  EXPECT_PIXEL(shot, 70, 30, kWhite, 0);
  EXPECT_PIXEL(shot, 60, 50, kWhite, 0);
  EXPECT_PIXEL(shot, 5, 5, kWhite, 0);
}

struct ColorCase {
  const char* name;
  player::ColorXf xf;
  swf::Rgba expected;  // of #ff8000 over white
};

class ColorTransforms : public ::testing::TestWithParam<ColorCase> {};

TEST_P(ColorTransforms, ApplyToTheFill) {
  auto square = rectShape(0, 0, 50, 50, solidFill({255, 128, 0, 255}));
  Shot shot(listOf({place(square, {}, GetParam().xf)}), 1);
  EXPECT_PIXEL(shot, 25, 25, GetParam().expected, 2);
  EXPECT_PIXEL(shot, 75, 75, kWhite, 0);
}

// Values run as r, g, b, a multipliers, then r, g, b, a adds. At half alpha over white, green is
// 128 × 0.5 + 127.5 = 191.5, so 191, and blue is 127.5, so 128. Adding -255 to red clamps it to 0.
// An alpha add of 255 makes the fill opaque again after a zero alpha multiplier.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ColorTransforms,
    ::testing::Values(
        ColorCase{"identity", {}, {255, 128, 0, 255}},
        ColorCase{"half_alpha_over_white", {1, 1, 1, 0.5, 0, 0, 0, 0}, {255, 191, 128, 255}},
        ColorCase{"multiply", {0.5, 0.5, 1, 1, 0, 0, 0, 0}, {128, 64, 0, 255}},
        ColorCase{"add", {1, 1, 1, 1, -255, 0, 100, 0}, {0, 128, 100, 255}},
        ColorCase{"multiply_and_add", {0, 0, 0, 1, 10, 20, 30, 0}, {10, 20, 30, 255}},
        ColorCase{"alpha_zero_hides", {1, 1, 1, 0, 0, 0, 0, 0}, {255, 255, 255, 255}},
        ColorCase{"alpha_add_shows", {1, 1, 1, 0, 0, 0, 0, 255}, {255, 128, 0, 255}}),
    [](const auto& param) { return std::string(param.param.name); });

// A horizontal gradient over x 0..w: the square's -16384..16384 twips maps
// to it by a scale of w * 20 / 32768 and a shift of w / 2.
swf::FillStyle linearGradient(double w, std::uint8_t spread, swf::Rgba from, swf::Rgba to) {
  swf::FillStyle f;
  f.type = swf::FillType::LinearGradient;
  f.matrix = fillMatrix(w * 20 / 32768, w * 20 / 32768, w / 2, 0);
  f.gradient.spreadMode = spread;
  // Ratio 0 is the left end and ratio 255 is the right end.
  f.gradient.records = {{0, from}, {255, to}};
  return f;
}

TEST(Shapes, LinearGradientRunsFromEndToEnd) {
  auto shape = rectShape(0, 0, 100, 20, linearGradient(100, 0, kRed, kBlue));
  Shot shot(listOf({place(shape)}), 1);
  EXPECT_PIXEL(shot, 0, 10, kRed, 3);
  EXPECT_PIXEL(shot, 99, 10, kBlue, 3);
  // Halfway, red and blue are mixed evenly. A quarter of the way, at x 25, the colour is three
  // quarters red: 191, 0, 64.
  EXPECT_PIXEL(shot, 50, 10, (swf::Rgba{127, 0, 128, 255}), 3);
  EXPECT_PIXEL(shot, 25, 10, (swf::Rgba{191, 0, 64, 255}), 3);
}

TEST(Shapes, GradientRatiosPlaceTheColours) {
  auto fill = linearGradient(100, 0, kRed, kBlue);
  // Two stops at ratio 128 make a hard step near x 50, with no blend on either side.
  fill.gradient.records = {{0, kRed}, {128, kRed}, {128, kBlue}, {255, kBlue}};
  auto shape = rectShape(0, 0, 100, 20, fill);
  Shot shot(listOf({place(shape)}), 1);
  EXPECT_PIXEL(shot, 45, 10, kRed, 3);
  EXPECT_PIXEL(shot, 55, 10, kBlue, 3);
}

TEST(Shapes, LinearRgbGradientBlendsInLinearLight) {
  auto fill = linearGradient(100, 0, kRed, {0, 255, 0, 255});
  auto plain = rectShape(0, 0, 100, 10, fill);
  fill.gradient.interpolationMode = 1;
  auto linearLight = rectShape(0, 10, 100, 10, fill);
  Shot shot(listOf({place(plain), place(linearLight)}), 1);
  // Halfway, sRGB blending gives 50 % of each; linear light gives 50 % of
  // each light, which is 188 in sRGB.
  EXPECT_PIXEL(shot, 50, 5, (swf::Rgba{127, 128, 0, 255}), 4);
  EXPECT_PIXEL(shot, 50, 15, (swf::Rgba{187, 188, 0, 255}), 6);
  // The end colours stay exact in linear light too.
  EXPECT_PIXEL(shot, 0, 15, kRed, 6);
}

struct SpreadCase {
  std::uint8_t mode;
  const char* name;
  // Pad holds blue. Reflect runs back a quarter, which gives 75 % blue (64, 0, 191). Repeat starts
  // again a quarter in (191, 0, 64).
  swf::Rgba at62;  // gradient over 0..50, looked at 62.5 (a quarter past its end)
};

class GradientSpread : public ::testing::TestWithParam<SpreadCase> {};

TEST_P(GradientSpread, GoesOnPastTheSquare) {
  auto shape = rectShape(0, 0, 100, 20, linearGradient(50, GetParam().mode, kRed, kBlue));
  Shot shot(listOf({place(shape)}), 1);
  EXPECT_PIXEL(shot, 62, 10, GetParam().at62, 8);
}

INSTANTIATE_TEST_SUITE_P(Shapes, GradientSpread,
                         ::testing::Values(SpreadCase{0, "pad", kBlue},
                                           SpreadCase{1, "reflect", {64, 0, 191, 255}},
                                           SpreadCase{2, "repeat", {191, 0, 64, 255}}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(Shapes, RadialGradientIsCentredOnTheMatrix) {
  swf::FillStyle f;
  f.type = swf::FillType::RadialGradient;
  // Radius 40 px about (50, 50).
  f.matrix = fillMatrix(40.0 * 20 / 16384, 40.0 * 20 / 16384, 50, 50);
  f.gradient.records = {{0, kRed}, {255, kBlue}};
  auto shape = rectShape(0, 0, 100, 100, f);
  Shot shot(listOf({place(shape)}), 1);
  EXPECT_PIXEL(shot, 50, 50, kRed, 6);
  // 20 px from the centre is half the radius, so the colour is midway between red and blue.
  EXPECT_PIXEL(shot, 70, 50, (swf::Rgba{127, 0, 128, 255}), 5);
  EXPECT_PIXEL(shot, 50, 30, (swf::Rgba{127, 0, 128, 255}), 5);
  // Both points lie past the 40 px radius, so they take the last colour.
  EXPECT_PIXEL(shot, 95, 50, kBlue, 3);
  EXPECT_PIXEL(shot, 2, 2, kBlue, 3);
}

TEST(Shapes, GradientColoursTakeTheColourTransform) {
  auto shape = rectShape(0, 0, 100, 20, linearGradient(100, 0, kRed, kBlue));
  // The red multiplier is 0 and the green add is 255, so the red end becomes green and the blue
  // end becomes cyan.
  Shot shot(listOf({place(shape, {}, {0, 1, 1, 1, 0, 255, 0, 0})}), 1);
  EXPECT_PIXEL(shot, 0, 10, (swf::Rgba{0, 255, 0, 255}), 3);
  EXPECT_PIXEL(shot, 99, 10, (swf::Rgba{0, 255, 255, 255}), 3);
}

swf::LineStyle lineStyle(double widthPx, swf::Rgba c) {
  swf::LineStyle l;
  // The width is rounded to whole twips, so 3 px is stored as 60.
  l.width = static_cast<std::uint16_t>(std::lround(widthPx * 20));
  l.color = c;
  return l;
}

TEST(Shapes, LineIsStrokedWithItsWidthAndColour) {
  // Drawn along y 50.5, the 3 px stroke covers y 49..52 exactly, leaving rows 49 to 51 solid and
  // rows 47 and 53 white.
  auto line = outlineShape({{10, 50.5}, {90, 50.5}}, lineStyle(3, kBlue), false);
  Shot shot(listOf({place(line)}), 1);
  EXPECT_PIXEL(shot, 50, 49, kBlue, 0);
  EXPECT_PIXEL(shot, 50, 51, kBlue, 0);
  EXPECT_PIXEL(shot, 50, 47, kWhite, 0);
  EXPECT_PIXEL(shot, 50, 53, kWhite, 0);
  // Round caps by default: the line goes on 1.5 px past its end.
  EXPECT_PIXEL(shot, 90, 50, kBlue, 30);
  EXPECT_PIXEL(shot, 92, 50, kWhite, 0);
}

TEST(Shapes, ButtCapsEndTheLineAtItsEnd) {
  auto style = lineStyle(3, kBlue);
  // Cap style 1 ends the stroke at x 90, so pixel 89 is the last one coloured.
  style.startCapStyle = style.endCapStyle = 1;
  auto line = outlineShape({{10, 50.5}, {90, 50.5}}, style, false);
  Shot shot(listOf({place(line)}), 1);
  EXPECT_PIXEL(shot, 89, 50, kBlue, 0);
  EXPECT_PIXEL(shot, 90, 50, kWhite, 0);
}

TEST(Shapes, ThinLinesStayOneOutputPixelWide) {
  // A hairline (width 0) and a line scaled down to a tenth of a pixel.
  auto hair = outlineShape({{10, 20.5}, {90, 20.5}}, lineStyle(0, kBlue), false);
  auto thin = outlineShape({{10, 40.5}, {90, 40.5}}, lineStyle(1, kBlue), false);
  for (double scale : {1.0, 3.0}) {
    // The thin line is scaled by 0.1 down, so its y is 40.5 × 0.1 + 36.45 = 40.5, lying on its own
    // row like the hairline.
    Shot shot(listOf({place(hair), place(thin, {1, 0, 0, 0.1, 0, 36.45})}), scale);
    for (int y0 : {20, 40}) {
      int darkest = 255;
      for (int y = static_cast<int>((y0 - 1) * scale); y <= static_cast<int>((y0 + 2) * scale);
           ++y) {
        // The lines are blue, so a low red channel marks where a line was drawn.
        darkest = std::min(darkest, int{shot.at(static_cast<int>(50 * scale), y).r});
      }
      EXPECT_LE(darkest, 40) << "line at " << y0 << " at scale " << scale;
    }
  }
}

TEST(Shapes, CommandsAfterAFlatMatrixStillDraw) {
  auto square = rectShape(0, 0, 10, 10, solidFill(kRed));
  auto other = rectShape(20, 20, 10, 10, solidFill(kBlue));
  // The all-zero matrix leaves the red square undrawn, and the next command must still be drawn.
  Shot shot(listOf({place(square, {0, 0, 0, 0, 5, 5}), place(other)}), 1);
  EXPECT_PIXEL(shot, 5, 5, kWhite, 0);
  EXPECT_PIXEL(shot, 25, 25, kBlue, 0);
}

TEST(Shapes, StageClipsWhatLiesOutside) {
  auto square = rectShape(-50, -50, 500, 500, solidFill(kRed));
  player::DrawList list = listOf({place(square)}, 20, 10);
  // The surface is 40 × 40 but the stage is 20 × 10. The surface starts at all-zero pixels, so any
  // pixel drawn past the stage would show.
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 40, 40);
  cairo_t* cr = cairo_create(surface);
  Renderer().draw(list, cr, 1);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  auto* data = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface));
  int stride = cairo_image_surface_get_stride(surface) / 4;
  EXPECT_EQ(data[5 * stride + 5], 0xffff0000u);
  EXPECT_EQ(data[5 * stride + 30], 0u) << "right of the stage stays untouched";
  EXPECT_EQ(data[30 * stride + 5], 0u) << "below the stage stays untouched";
  cairo_surface_destroy(surface);
}

}  // namespace
}  // namespace render::testing
