/*
 * Keeps one Cairo image surface from frame to frame and redraws only the part of it that a new
 * draw list changes. `draw` first lets the renderer trim the list to its budget. `changed` then
 * compares the trimmed list with the one kept from the previous frame: it skips the commands both
 * share at the bottom and top of the stack, and merges the device boxes of the remaining old and
 * new commands into one pixel rectangle. That rectangle is cleared and the whole list is drawn
 * clipped to it. The list and scale are then stored for the next comparison.
 */
#include "render/stage_canvas.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "render/cairo_paths.h"
#include "render/draw_context.h"
#include "render/renderer.h"
#include "render/shape_drawing.h"
#include "render/text_drawing.h"

namespace render {
namespace {

// Any command that is neither a shape nor text counts as a marker, and `changed` gives up
// measuring when it meets one.
bool isMarker(const player::DrawCommand& c) {
  return !std::holds_alternative<player::ShapeDraw>(c) &&
         !std::holds_alternative<player::TextDraw>(c);
}

// Where a command may leave a mark: its outline's box, grown for lines
// whose pen ignores the object's scale and for smoothing.
std::optional<DeviceBox> markBox(const DrawContext& ctx, const player::DrawCommand& c,
                                 double scale) {
  if (const auto* shape = std::get_if<player::ShapeDraw>(&c)) {
    auto box = shapeBox(ctx, *shape);
    // Every line style the shape defines is counted, whether or not an edge uses it. Widths are in
    // twips, so dividing by 20 gives local pixels. For example, a 40-twip line at scale 2 pads by
    // 2 * 2 + 2 = 6 device pixels on each side.
    if (box && shape->shape != nullptr) {
      double widest = 0;
      for (const auto& line : shape->shape->shape.lines) {
        widest = std::max(widest, line.width / 20.0);
      }
      const double pad = widest * scale + 2;
      box->add({box->x0 - pad, box->y0 - pad, box->x1 + pad, box->y1 + pad});
    }
    return box;
  }
  if (const auto* text = std::get_if<player::TextDraw>(&c)) {
    auto box = textBox(ctx, *text);
    if (box) {
      // Text only gets one pixel on each side, for smoothing at its edges.
      box->add({box->x0 - 1, box->y0 - 1, box->x1 + 1, box->y1 + 1});
    }
    return box;
  }
  return std::nullopt;
}

}  // namespace

StageCanvas::StageCanvas(int width, int height, Renderer& renderer)
    : width_(width),
      height_(height),
      renderer_(renderer),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {
  // The destructor never runs when the constructor throws, so the failed surface is released here.
  if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface_);
    throw std::runtime_error("cannot make a picture of " + std::to_string(width) + " x " +
                             std::to_string(height) + " pixels");
  }
}

StageCanvas::~StageCanvas() { cairo_surface_destroy(surface_); }

PixelRect StageCanvas::changed(const player::DrawList& list, double scale) const {
  const PixelRect whole{0, 0, width_, height_};
  // The first frame has no `last_`. A change of scale, stage size, background or bitmap source
  // changes pixels that no single command accounts for, so the whole canvas is returned.
  if (!last_ || scale != lastScale_ || list.stageWidth != last_->stageWidth ||
      list.stageHeight != last_->stageHeight || list.background != last_->background ||
      list.bitmaps != last_->bitmaps) {
    return whole;
  }
  const auto& before = last_->commands;
  const auto& now = list.commands;
  // What both frames share at the bottom and at the top is drawn alike.
  std::size_t bottom = 0;
  while (bottom < before.size() && bottom < now.size() &&
         player::sameDrawing(before[bottom], now[bottom])) {
    ++bottom;
  }
  std::size_t top = 0;
  // The top run is bounded by what the bottom run left, so the two never overlap. For example,
  // before [A, B, C] and now [A, D, C] give bottom 1 and top 1, which leaves only B against D.
  while (top < before.size() - bottom && top < now.size() - bottom &&
         player::sameDrawing(before[before.size() - 1 - top], now[now.size() - 1 - top])) {
    ++top;
  }
  const std::size_t beforeEnd = before.size() - top;
  const std::size_t nowEnd = now.size() - top;
  // Identical lists, or lists that differ only in ways `sameDrawing` ignores, leave an empty
  // middle and need no redraw.
  if (bottom == beforeEnd && bottom == nowEnd) {
    return {};
  }

  // The context exists only so that boxes are measured in device pixels at this scale; nothing is
  // drawn with it.
  cairo_t* cr = cairo_create(surface_);
  cairo_scale(cr, scale, scale);
  DrawContext ctx;
  ctx.cr = cr;
  bool drawWhole = false;
  std::optional<DeviceBox> box;
  const auto add = [&](const player::DrawCommand& c) {
    if (isMarker(c)) {
      drawWhole = true;  // a mask begins or ends elsewhere: its reach is hard to tell
      return;
    }
    if (auto b = markBox(ctx, c, scale)) {
      if (box) {
        box->add(*b);
      } else {
        box = b;
      }
    }
  };
  // Pairing by index is only meaningful when both middle runs have the same length. Otherwise, say
  // two old commands against three new ones, all five boxes are added.
  const bool paired = beforeEnd - bottom == nowEnd - bottom;
  for (std::size_t i = bottom; i < std::max(beforeEnd, nowEnd) && !drawWhole; ++i) {
    // Paired commands that draw alike change nothing where they stand.
    if (paired && player::sameDrawing(before[i], now[i])) {
      continue;
    }
    if (i < beforeEnd) {
      add(before[i]);
    }
    if (i < nowEnd) {
      add(now[i]);
    }
  }
  cairo_destroy(cr);
  if (drawWhole) {
    return whole;
  }
  if (!box) {
    return {};
  }
  // The box is rounded outward and clamped to the canvas. For example, x from 3.4 to 10.2 becomes
  // pixels 3 to 11.
  const int x0 = std::max(0, static_cast<int>(std::floor(box->x0)));
  const int y0 = std::max(0, static_cast<int>(std::floor(box->y0)));
  const int x1 = std::min(width_, static_cast<int>(std::ceil(box->x1)));
  const int y1 = std::min(height_, static_cast<int>(std::ceil(box->y1)));
  // A box lying wholly off the canvas clamps to nothing.
  if (x1 <= x0 || y1 <= y0) {
    return {};
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

PixelRect StageCanvas::draw(const player::DrawList& whole, double scale) {
  // What a frame leaves out is not drawn, nor looked at for what changed.
  std::optional<player::DrawList> fitted = renderer_.withinBudget(whole);
  const player::DrawList& list = fitted ? *fitted : whole;
  const PixelRect rect = changed(list, scale);
  if (!rect.empty()) {
    cairo_t* cr = cairo_create(surface_);
    // Pixel-aligned, so what is drawn inside is what a whole frame draws.
    cairo_rectangle(cr, rect.x, rect.y, rect.width, rect.height);
    cairo_clip(cr);
    // CLEAR empties the clipped rectangle to transparent, so leftovers from the old frame cannot
    // show through. OVER is restored before the normal drawing.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    // The whole list is drawn, but the clip keeps every pixel outside `rect` as it was.
    renderer_.draw(list, cr, scale);
    cairo_destroy(cr);
    // The flush makes the new pixels visible to anyone reading the surface directly.
    cairo_surface_flush(surface_);
  }
  // The list is kept even when nothing changed, so the next comparison is always against the
  // latest frame.
  if (fitted) {
    last_ = std::move(*fitted);
  } else {
    last_ = whole;
  }
  lastScale_ = scale;
  return rect;
}

}  // namespace render
