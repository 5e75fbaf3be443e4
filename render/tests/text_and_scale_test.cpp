// Glyph runs from font outlines, and drawing the stage at other scales.
#include <cairo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "render/renderer.h"
#include "render/tests/draw_test_support.h"

namespace render::testing {
namespace {

constexpr swf::Rgba kWhite{255, 255, 255, 255};
constexpr swf::Rgba kRed{255, 0, 0, 255};
constexpr swf::Rgba kBlue{0, 0, 255, 255};

// A run of the ring font at 20 px.
player::TextDraw ringRun(const swf::DefineFont3& font, swf::Rgba color,
                         std::vector<player::PlacedGlyph> glyphs) {
  player::TextDraw run;
  run.font = &font;
  run.sizePx = 20;
  run.color = color;
  run.glyphs = std::move(glyphs);
  return run;
}

player::DrawList stageOf(std::vector<player::DrawCommand> commands) {
  player::DrawList list;
  list.stageWidth = 100;
  list.stageHeight = 60;
  list.commands = std::move(commands);
  return list;
}

TEST(Text, GlyphRunIsFilledFromTheOutlinesWithTheirHoles) {
  auto font = ringFont();
  // Pens at x 10 and 40, baseline 30: rings of x +0..10, y 16..30, holes
  // x +2.5..7.5, y 19..27.
  auto run = ringRun(font, kBlue, {{0, 10, 30}, {1, 40, 30}, {7, 70, 30}});
  Shot shot(stageOf({run}), 1);
  for (int pen : {10, 40}) {
    SCOPED_TRACE("glyph at " + std::to_string(pen));
    EXPECT_PIXEL(shot, pen + 1, 23, kBlue, 0);
    EXPECT_PIXEL(shot, pen + 5, 17, kBlue, 0);
    EXPECT_PIXEL(shot, pen + 5, 23, kWhite, 0);
    EXPECT_PIXEL(shot, pen - 1, 23, kWhite, 0);
    EXPECT_PIXEL(shot, pen + 5, 31, kWhite, 0);
  }
  EXPECT_PIXEL(shot, 75, 23, kWhite, 0) << "a glyph index past the font draws nothing";
}

TEST(Text, RunTakesItsMatrixAndColourTransform) {
  auto font = ringFont();
  auto run = ringRun(font, kBlue, {{0, 0, 0}});
  run.matrix = {1, 0, 0, 1, 30, 40};         // ring at x 30..40, y 26..40
  run.colorXf = {1, 1, 0, 1, 255, 0, 0, 0};  // blue to red
  Shot shot(stageOf({run}), 1);
  EXPECT_PIXEL(shot, 31, 33, kRed, 0);
  EXPECT_PIXEL(shot, 35, 33, kWhite, 0);
  EXPECT_PIXEL(shot, 11, 23, kWhite, 0);
}

TEST(Text, GlyphsMaskByTheirOutlines) {
  auto font = ringFont();
  auto run = ringRun(font, {0, 0, 0, 0}, {{0, 10, 30}});  // an invisible colour still masks
  auto content = rectShape(0, 0, 100, 60, solidFill(kRed));
  Shot shot(
      stageOf({player::BeginMask{}, run, player::BeginMasked{}, place(content), player::EndMask{}}),
      1);
  EXPECT_PIXEL(shot, 11, 23, kRed, 0);
  EXPECT_PIXEL(shot, 15, 23, kWhite, 0);
  EXPECT_PIXEL(shot, 50, 23, kWhite, 0);
}

// A command holding numbers Cairo cannot draw through: a map it cannot
// invert, a pen position that is no number, a place beyond the reach of its
// device coordinates. A Cairo context takes such a map as an error for good
// and draws nothing more, so the command is left out and every other one
// is drawn.
struct Undrawable {
  const char* name;
  std::function<player::DrawCommand(const swf::DefineFont3&, const swf::DefineShape&)> make;
  std::vector<double> scales{1, 3};
};

const Undrawable kUndrawable[] = {
    {"run_of_infinite_size",
     [](const swf::DefineFont3& font, const swf::DefineShape&) -> player::DrawCommand {
       auto run = ringRun(font, kBlue, {{0, 10, 30}});
       run.sizePx = INFINITY;
       return run;
     }},
    {"run_of_size_1e308",
     [](const swf::DefineFont3& font, const swf::DefineShape&) -> player::DrawCommand {
       auto run = ringRun(font, kBlue, {{0, 10, 30}});
       run.sizePx = 1e308;
       return run;
     }},
    {"glyph_at_no_number",
     [](const swf::DefineFont3& font, const swf::DefineShape&) -> player::DrawCommand {
       return ringRun(font, kBlue, {{0, NAN, 30}});
     }},
    {"glyph_infinitely_far",
     [](const swf::DefineFont3& font, const swf::DefineShape&) -> player::DrawCommand {
       return ringRun(font, kBlue, {{0, -INFINITY, 30}});
     }},
    {"run_with_a_background_placed_infinitely_far",
     [](const swf::DefineFont3& font, const swf::DefineShape&) -> player::DrawCommand {
       auto run = ringRun(font, kBlue, {{0, 10, 30}});
       run.matrix.tx = INFINITY;
       run.backgrounds = {{0, 0, 20, 20}};
       return run;
     }},
    {"run_with_a_background_scaled_past_the_largest_number",
     [](const swf::DefineFont3& font, const swf::DefineShape&) -> player::DrawCommand {
       auto run = ringRun(font, kBlue, {{0, 10, 30}});
       run.matrix = {1e200, 0, 0, 1e200, 0, 0};
       run.backgrounds = {{0, 0, 20, 20}};
       return run;
     }},
    // Cairo's device coordinates wrap round at 2^23 pixels: drawn, these
    // would show over the left shape.
    {"glyph_past_the_reach_of_the_device",
     [](const swf::DefineFont3& font, const swf::DefineShape&) -> player::DrawCommand {
       return ringRun(font, kBlue, {{0, 16777216 + 10, 30}});
     }},
    {"shape_past_the_reach_of_the_device",
     [](const swf::DefineFont3&, const swf::DefineShape& shape) -> player::DrawCommand {
       return place(shape, {1, 0, 0, 1, 16777216, 0}, {1, 1, 1, 1, 0, 0, 255, 0});
     }},
    {"shape_scaled_past_the_largest_number_by_the_shots_scale",
     [](const swf::DefineFont3&, const swf::DefineShape& shape) -> player::DrawCommand {
       return place(shape, {1e154, 0, 0, 1e154, 0, 0});
     },
     {3}},
};

class UndrawableCommand : public ::testing::TestWithParam<Undrawable> {};

TEST_P(UndrawableCommand, IsLeftOutAndEverythingElseDrawn) {
  const auto font = ringFont();
  const auto left = rectShape(0, 0, 50, 60, solidFill(kRed));
  const auto right = rectShape(50, 0, 50, 60, solidFill(kBlue));
  const auto mask = rectShape(0, 0, 100, 40, solidFill(kWhite));
  const player::DrawCommand bad = GetParam().make(font, left);
  // Alone between two shapes, and among a mask's outlines.
  const std::vector<std::pair<std::vector<player::DrawCommand>, std::vector<player::DrawCommand>>>
      lists = {
          {{place(left), bad, place(right)}, {place(left), place(right)}},
          {{player::BeginMask{}, bad, place(mask), player::BeginMasked{}, place(left),
            player::EndMask{}, place(right)},
           {player::BeginMask{}, place(mask), player::BeginMasked{}, place(left), player::EndMask{},
            place(right)}},
      };
  for (const auto& [with, without] : lists) {
    for (const double scale : GetParam().scales) {
      SCOPED_TRACE(std::to_string(with.size()) + " commands at scale " + std::to_string(scale));
      const Shot shot(stageOf(with), scale);
      const Shot expected(stageOf(without), scale);
      EXPECT_EQ(differingPixels(shot, expected), 0);
      EXPECT_PIXEL(shot, static_cast<int>(25 * scale), static_cast<int>(20 * scale), kRed, 0);
      EXPECT_PIXEL(shot, static_cast<int>(75 * scale), static_cast<int>(50 * scale), kBlue, 0);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Commands, UndrawableCommand, ::testing::ValuesIn(kUndrawable),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(Scale, ThreeTimesMakesA960By1440PictureWithCrispEdges) {
  auto font = ringFont();
  auto run = ringRun(font, kBlue, {{0, 200, 100}});
  auto square = rectShape(10.5, 10, 50, 50, solidFill(kRed));
  player::DrawList list;  // the full 320 x 480 stage
  list.commands = {place(square), run};

  // Named for this process: test runs of other checkouts share the folder.
  auto path = std::filesystem::temp_directory_path() /
              ("render_scale3_test_" + std::to_string(getpid()) + ".png");
  Renderer().writePng(list, 3, path.string());
  cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
  ASSERT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(cairo_image_surface_get_width(png), 960);
  EXPECT_EQ(cairo_image_surface_get_height(png), 1440);
  cairo_surface_destroy(png);
  std::filesystem::remove(path);

  Shot shot(list, 3);
  // The square's left edge at 10.5 stage px is output x 31.5: one pixel
  // half covered, full colour on each side of it.
  EXPECT_PIXEL(shot, 30, 90, kWhite, 0);
  EXPECT_PIXEL(shot, 32, 90, kRed, 0);
  swf::Rgba edge = shot.at(31, 90);
  EXPECT_NEAR(edge.g, 128, 20) << edge;
  // The glyph's left edge at 200 stage px is output x 600, on a pixel edge.
  EXPECT_PIXEL(shot, 599, 280, kWhite, 0);
  EXPECT_PIXEL(shot, 600, 280, kBlue, 0);
  // Its hole begins at 202.5 stage px: output x 607.5.
  EXPECT_PIXEL(shot, 606, 280, kBlue, 0);
  EXPECT_PIXEL(shot, 608, 280, kWhite, 0);
}

TEST(Scale, WritingWhereNoFileCanBeMadeThrows) {
  player::DrawList list;
  Renderer renderer;
  EXPECT_THROW(renderer.writePng(list, 1, "/nonexistent-folder/shot.png"), std::runtime_error);
  EXPECT_THROW(renderer.writePng(list, 0, "/tmp/never.png"), std::runtime_error);
  EXPECT_THROW(renderer.writePng(list, 1e9, "/tmp/never.png"), std::runtime_error);
}

}  // namespace
}  // namespace render::testing
