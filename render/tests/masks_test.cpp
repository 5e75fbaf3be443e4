// Masks: the outlines of the mask's shapes clip what it masks, whatever
// their colour or alpha; masks nest.
#include <gtest/gtest.h>

#include "render/renderer.h"
#include "render/tests/draw_test_support.h"

namespace render::testing {
namespace {

constexpr swf::Rgba kWhite{255, 255, 255, 255};
constexpr swf::Rgba kRed{255, 0, 0, 255};
constexpr swf::Rgba kBlue{0, 0, 255, 255};

// On the 100 × 100 stage, content_ covers everything in red. left_ spans x 0..60 and right_ spans
// x 40..100, so they overlap on 40..60. top_ is the band y 0..30.
class Masks : public ::testing::Test {
 protected:
  player::DrawList listOf(std::vector<player::DrawCommand> commands) {
    player::DrawList list;
    list.stageWidth = 100;
    list.stageHeight = 100;
    list.commands = std::move(commands);
    return list;
  }
  swf::DefineShape content_ = rectShape(0, 0, 100, 100, solidFill(kRed));
  swf::DefineShape left_ = rectShape(0, 0, 60, 100, solidFill(kBlue));
  swf::DefineShape right_ = rectShape(40, 0, 60, 100, solidFill(kBlue));
  swf::DefineShape top_ = rectShape(0, 0, 100, 30, solidFill(kBlue));
};

TEST_F(Masks, ClipToTheMaskWhateverItsColourOrAlpha) {
  // `invisible` zeroes the alpha multiplier that the trace label checks, yet the mask must still
  // clip.
  const player::ColorXf invisible{1, 1, 1, 0, 0, 0, 0, 0};
  for (auto xf : {player::ColorXf{}, invisible}) {
    SCOPED_TRACE(xf.aMul == 0 ? "mask at alpha 0" : "opaque mask");
    Shot shot(listOf({player::BeginMask{}, place(left_, {}, xf), player::BeginMasked{},
                      place(content_), player::EndMask{}}),
              1);
    // x 30 lies inside left_ and shows red. x 70 lies outside it, so the content is clipped away
    // and the white stage shows.
    EXPECT_PIXEL(shot, 30, 50, kRed, 0);
    EXPECT_PIXEL(shot, 70, 50, kWhite, 0);
  }
}

TEST_F(Masks, SeveralShapesMaskTogether) {
  // Two separate pieces: x 0..30 and x 70..100.
  auto a = rectShape(0, 0, 30, 100, solidFill(kBlue));
  auto b = rectShape(70, 0, 30, 100, solidFill(kBlue));
  Shot shot(listOf({player::BeginMask{}, place(a), place(b), player::BeginMasked{}, place(content_),
                    player::EndMask{}}),
            1);
  EXPECT_PIXEL(shot, 15, 50, kRed, 0);
  EXPECT_PIXEL(shot, 50, 50, kWhite, 0);
  EXPECT_PIXEL(shot, 85, 50, kRed, 0);
}

TEST_F(Masks, NestedMasksIntersect) {
  Shot shot(listOf({player::BeginMask{}, place(left_), player::BeginMasked{}, player::BeginMask{},
                    place(right_), player::BeginMasked{}, place(content_), player::EndMask{},
                    player::EndMask{}}),
            1);
  // Only x 40..60 lies in both left_ and right_, so red shows at 50 and nowhere else.
  EXPECT_PIXEL(shot, 50, 50, kRed, 0);
  EXPECT_PIXEL(shot, 20, 50, kWhite, 0);
  EXPECT_PIXEL(shot, 80, 50, kWhite, 0);
}

// The outer mask is left_ clipped by top_, so it counts only at x 0..60 and y 0..30.
TEST_F(Masks, MaskWhoseOutlinesAreMaskedCountsOnlyWhereBothAre) {
  // The mask itself is a masked layer: top band masking the left piece.
  Shot shot(listOf({player::BeginMask{}, player::BeginMask{}, place(top_), player::BeginMasked{},
                    place(left_), player::EndMask{}, player::BeginMasked{}, place(content_),
                    player::EndMask{}}),
            1);
  // (20, 10) is in both and shows red. (20, 50) is in left_ only, and (80, 10) is in top_ only, so
  // both stay white.
  EXPECT_PIXEL(shot, 20, 10, kRed, 0);
  EXPECT_PIXEL(shot, 20, 50, kWhite, 0);
  EXPECT_PIXEL(shot, 80, 10, kWhite, 0);
}

TEST_F(Masks, ContentAfterTheMaskIsNotClipped) {
  auto after = rectShape(0, 80, 100, 20, solidFill(kBlue));
  Shot shot(listOf({player::BeginMask{}, place(left_), player::BeginMasked{}, place(content_),
                    player::EndMask{}, place(after)}),
            1);
  // `after` comes after EndMask, so it shows at x 90 although that lies outside left_, while the
  // masked content stays clipped there.
  EXPECT_PIXEL(shot, 90, 90, kBlue, 0);
  EXPECT_PIXEL(shot, 90, 50, kWhite, 0);
}

TEST_F(Masks, MaskedContentKeepsItsAlpha) {
  Shot shot(listOf({player::BeginMask{}, place(left_), player::BeginMasked{},
                    place(content_, {}, {1, 1, 1, 0.5, 0, 0, 0, 0}), player::EndMask{}}),
            1);
  // Half-alpha red over white: red is 255, and green and blue are 0 × 0.5 + 255 × 0.5 = 127.5, so
  // about 128.
  EXPECT_PIXEL(shot, 30, 50, (swf::Rgba{255, 128, 128, 255}), 2);
}

TEST_F(Masks, EdgesOfAMaskAreSmoothAtAnyScale) {
  // A width of 50.5 puts the right edge halfway through pixel 50 at scale 1, and at pixel 151.5 at
  // scale 3. The pixel at the edge is expected to be about half-covered.
  auto slanted = rectShape(0, 0, 50.5, 100, solidFill(kBlue));
  for (double scale : {1.0, 3.0}) {
    Shot shot(listOf({player::BeginMask{}, place(slanted), player::BeginMasked{}, place(content_),
                      player::EndMask{}}),
              scale);
    int edge = static_cast<int>(50.5 * scale);
    swf::Rgba half = shot.at(edge, 50);
    EXPECT_NEAR(half.g, 128, 50) << "scale " << scale << ": " << half;
    EXPECT_PIXEL(shot, edge - 1, 50, kRed, 0);
    EXPECT_PIXEL(shot, edge + 1, 50, kWhite, 0);
  }
}

// Each case ends with `after`, drawn past the broken markers. The test checks that no cairo error
// or leftover transform remains.
TEST_F(Masks, UnbalancedMarkersNeitherCrashNorLeakState) {
  auto after = rectShape(0, 80, 100, 20, solidFill(kBlue));
  struct Case {
    const char* name;
    std::vector<player::DrawCommand> commands;
  };
  std::vector<Case> cases = {
      {"stray end", {player::EndMask{}, place(after)}},
      {"stray masked", {player::BeginMasked{}, place(after)}},
      {"mask never ended",
       {player::BeginMask{}, place(left_), player::BeginMasked{}, place(after)}},
      {"mask without content",
       {player::BeginMask{}, place(left_), player::EndMask{}, place(after)}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The test uses its own surface rather than a Shot, so the context can be checked after
    // drawing.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 100, 100);
    cairo_t* cr = cairo_create(surface);
    cairo_matrix_t before;
    cairo_get_matrix(cr, &before);
    auto list = listOf(std::move(c.commands));
    Renderer().draw(list, cr, 1);
    EXPECT_EQ(cairo_status(cr), CAIRO_STATUS_SUCCESS);
    cairo_matrix_t afterDraw;
    cairo_get_matrix(cr, &afterDraw);
    EXPECT_EQ(afterDraw.xx, before.xx);
    // A group left open would swallow what is drawn next.
    cairo_set_source_rgb(cr, 0, 1, 0);
    // Painting green over the whole surface must reach the surface itself. Cairo's ARGB32 pixels
    // read as 0xff00ff00 when they are opaque green.
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    auto* px = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface));
    EXPECT_EQ(px[0], 0xff00ff00u);
    cairo_surface_destroy(surface);
  }
}

}  // namespace
}  // namespace render::testing
