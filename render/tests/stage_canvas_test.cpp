// A frame drawn over the last one only where it differs must look exactly
// like the same frame drawn whole, whatever changed between them, a text
// selection that comes, moves or goes included.
#include "render/stage_canvas.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "player/text_layout.h"
#include "player/text_selection.h"
#include "render/renderer.h"
#include "render/tests/draw_test_support.h"

namespace render {
namespace {

using namespace testing;  // NOLINT(google-build-using-namespace): the test's own helpers

// Two frames of a small stage: shapes, a text-free picture, a mask, and
// a field of two lines whose characters may be selected.
struct Frames {
  Pictures pictures;
  swf::DefineShape red = rectShape(0, 0, 30, 20, solidFill({200, 30, 30, 255}));
  swf::DefineShape blue = rectShape(0, 0, 25, 25, solidFill({30, 30, 200, 255}));
  swf::DefineShape band = rectShape(0, 0, 60, 10, solidFill({0, 0, 0, 255}));
  swf::DefineShape backdrop;
  swf::DefineFont3 font = ringFont();
  player::TextLayout field;

  Frames() {
    Picture noise{80, 60, {}};
    for (int y = 0; y < 60; ++y) {
      for (int x = 0; x < 80; ++x) {
        noise.pixels.push_back({static_cast<std::uint8_t>(x * 3 + y),
                                static_cast<std::uint8_t>(y * 4),
                                static_cast<std::uint8_t>(x * y % 256), 255});
      }
    }
    pictures.add(pictureTag(7, noise, false));
    swf::FillStyle picture;
    picture.type = swf::FillType::ClippedBitmap;
    picture.bitmapId = 7;
    picture.matrix = fillMatrix(20 * 1.5, 20 * 1.5, 0, 0);
    backdrop = rectShape(0, 0, 120, 90, picture);

    swf::DefineEditText def;
    def.bounds = {-40, tw(100), -40, tw(60)};  // text from the placement point
    def.fontId = font.id;
    def.fontHeight = 14 * 20;
    def.textColor = swf::Rgba{20, 60, 20, 255};
    def.multiline = true;
    field = player::layoutEditText(def, font, "OQQO\nQOQ");
  }

  // The field's runs with the characters [begin, end) selected (none when
  // begin == end, as the player draws it), placed off the pixel grid.
  [[nodiscard]] std::vector<player::DrawCommand> text(std::size_t begin, std::size_t end) const {
    std::vector<player::DrawCommand> out;
    for (player::TextDraw run :
         begin == end ? field.runs : player::selectedRuns(field, begin, end)) {
      run.matrix = {1.1, 0, 0, 1.1, 48.3, 21.6};
      out.emplace_back(std::move(run));
    }
    return out;
  }

  [[nodiscard]] player::DrawList list(std::vector<player::DrawCommand> commands) const {
    player::DrawList l;
    l.stageWidth = 120;
    l.stageHeight = 90;
    l.bitmaps = &pictures;
    l.commands = std::move(commands);
    return l;
  }
  [[nodiscard]] player::DrawList first() const {
    return list({place(backdrop), place(red, {1, 0, 0, 1, 10, 10}),
                 place(blue, {1, 0, 0, 1, 60, 40}), player::BeginMask{},
                 place(band, {1, 0, 0, 1, 20, 70}), player::BeginMasked{},
                 place(red, {2, 0, 0, 2, 10, 60}), player::EndMask{}});
  }
};

bool samePixels(cairo_surface_t* a, cairo_surface_t* b) {
  const int h = cairo_image_surface_get_height(a);
  const int stride = cairo_image_surface_get_stride(a);
  return h == cairo_image_surface_get_height(b) && stride == cairo_image_surface_get_stride(b) &&
         std::memcmp(cairo_image_surface_get_data(a), cairo_image_surface_get_data(b),
                     static_cast<std::size_t>(h) * stride) == 0;
}

using Edit = std::function<void(const Frames&, std::vector<player::DrawCommand>&)>;

// What the second frame changes in the first one's commands; `start`, when
// given, changes the first frame alone, which is drawn whole.
struct Change {
  const char* name;
  Edit edit;
  bool nothingChanges = false;
  Edit start = nullptr;
};

class CanvasChange : public ::testing::TestWithParam<Change> {};

TEST_P(CanvasChange, LooksLikeTheFrameDrawnWhole) {
  const Frames frames;
  player::DrawList first = frames.first();
  if (GetParam().start) {
    GetParam().start(frames, first.commands);
  }
  player::DrawList second = frames.first();
  GetParam().edit(frames, second.commands);
  for (double scale : {1.0, 2.5, 3.0}) {
    const int w = static_cast<int>(120 * scale), h = static_cast<int>(90 * scale);
    Renderer kept, fresh;
    StageCanvas canvas(w, h, kept);
    canvas.draw(first, scale);
    canvas.draw(first, scale);  // the picture stands still: drawn from its copy
    const PixelRect rect = canvas.draw(second, scale);
    EXPECT_EQ(rect.empty(), GetParam().nothingChanges) << "scale " << scale;

    // The same frame drawn whole, its picture from its copy as well.
    cairo_surface_t* whole = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(whole);
    fresh.draw(second, cr, scale);
    fresh.draw(second, cr, scale);
    cairo_destroy(cr);
    cairo_surface_flush(whole);
    EXPECT_TRUE(samePixels(canvas.surface(), whole)) << "scale " << scale;
    cairo_surface_destroy(whole);
  }
}

using Commands = std::vector<player::DrawCommand>;

// The field with the characters [begin, end) selected, over the rest.
Edit withText(std::size_t begin, std::size_t end) {
  return [begin, end](const Frames& f, Commands& c) {
    const Commands runs = f.text(begin, end);
    c.insert(c.end(), runs.begin(), runs.end());
  };
}

INSTANTIATE_TEST_SUITE_P(
    StageCanvas, CanvasChange,
    ::testing::Values(
        Change{"Nothing", [](const Frames&, Commands&) {}, true},
        Change{"ShapeMoves",
               [](const Frames& f, Commands& c) {
                 c[1] = place(f.red, {1, 0, 0, 1, 13.25, 12});
               }},
        Change{"ShapeFades",
               [](const Frames& f, Commands& c) {
                 c[2] = place(f.blue, {1, 0, 0, 1, 60, 40}, {1, 1, 1, 0.5, 0, 0, 0, 0});
               }},
        Change{"ShapeComesOnTop",
               [](const Frames& f, Commands& c) {
                 c.emplace_back(place(f.blue, {1, 0, 0, 1, 5, 5}));
               }},
        Change{"ShapeGoesFromBelow", [](const Frames&, Commands& c) { c.erase(c.begin() + 1); }},
        Change{"MaskMoves",
               [](const Frames& f, Commands& c) {
                 c[4] = place(f.band, {1, 0, 0, 1, 35, 66});
               }},
        Change{"MaskGoes", [](const Frames&, Commands& c) { c.resize(3); }},
        Change{"PictureMoves",
               [](const Frames& f, Commands& c) {
                 c[0] = place(f.backdrop, {1, 0, 0, 1, -3.5, 2});
               }},
        // Characters are indexed with the line break as one: "OQQO\rQOQ".
        Change{"TextGetsSelected", withText(1, 3), false, withText(0, 0)},
        Change{"SelectionClears", withText(0, 0), false, withText(1, 7)},
        Change{"SelectionShrinks", withText(2, 3), false, withText(0, 8)},
        Change{"SelectionMovesToTheOtherLine", withText(6, 8), false, withText(0, 2)}),
    [](const ::testing::TestParamInfo<Change>& tpi) { return tpi.param.name; });

}  // namespace
}  // namespace render
