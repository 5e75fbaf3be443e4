#include "render/renderer.h"

#include <cmath>
#include <stdexcept>
#include <vector>

#include "render/bitmap_cache.h"
#include "render/draw_context.h"
#include "render/shape_drawing.h"
#include "render/text_drawing.h"
#include "swf/overloaded.h"

namespace render {
namespace {

// A mask being drawn: first its outlines are gathered into an alpha-only
// group; then what it masks is drawn into a group of its own, which is
// painted through the outlines at EndMask.
class MaskStack {
 public:
  explicit MaskStack(DrawContext& ctx) : ctx_(ctx) {}
  MaskStack(const MaskStack&) = delete;
  MaskStack& operator=(const MaskStack&) = delete;
  ~MaskStack() {
    while (!frames_.empty()) {
      end();
    }
  }

  void beginMask() {
    cairo_push_group_with_content(ctx_.cr, CAIRO_CONTENT_ALPHA);
    frames_.push_back({nullptr, ctx_.outlinesOnly});
    ctx_.outlinesOnly = true;
  }

  void beginMasked() {
    if (frames_.empty() || frames_.back().outlines != nullptr) {
      return;  // out of place
    }
    Frame& f = frames_.back();
    f.outlines = cairo_pop_group(ctx_.cr);
    ctx_.outlinesOnly = f.outerOutlinesOnly;
    // Inside an outer mask's outlines only coverage counts, so the masked
    // content needs no colour either.
    cairo_push_group_with_content(
        ctx_.cr, ctx_.outlinesOnly ? CAIRO_CONTENT_ALPHA : CAIRO_CONTENT_COLOR_ALPHA);
  }

  void end() {
    if (frames_.empty()) {
      return;  // out of place
    }
    Frame f = frames_.back();
    frames_.pop_back();
    if (f.outlines == nullptr) {
      // A mask that masks nothing: drop its outlines.
      cairo_pattern_destroy(cairo_pop_group(ctx_.cr));
      ctx_.outlinesOnly = f.outerOutlinesOnly;
      return;
    }
    cairo_pop_group_to_source(ctx_.cr);
    cairo_mask(ctx_.cr, f.outlines);
    cairo_pattern_destroy(f.outlines);
  }

 private:
  struct Frame {
    cairo_pattern_t* outlines = nullptr;  // set once the masked part begins
    bool outerOutlinesOnly = false;
  };
  DrawContext& ctx_;
  std::vector<Frame> frames_;
};

}  // namespace

void draw(const player::DrawList& list, cairo_t* cr, double scale) {
  if (cr == nullptr || cairo_status(cr) != CAIRO_STATUS_SUCCESS) {
    return;
  }
  if (!std::isfinite(scale) || scale <= 0) {
    return;
  }
  cairo_save(cr);
  cairo_scale(cr, scale, scale);
  cairo_rectangle(cr, 0, 0, list.stageWidth, list.stageHeight);
  cairo_clip(cr);
  cairo_set_source_rgb(cr, list.background.r / 255.0, list.background.g / 255.0,
                       list.background.b / 255.0);
  cairo_paint(cr);

  DrawContext ctx;
  ctx.cr = cr;
  ctx.bitmaps = list.bitmaps;
  ctx.cache = &BitmapCache::shared();
  cairo_get_matrix(cr, &ctx.stage);
  {
    MaskStack masks(ctx);
    for (const player::DrawCommand& command : list.commands) {
      std::visit(swf::Overloaded{
                     [&](const player::ShapeDraw& s) { drawShape(ctx, s); },
                     [&](const player::TextDraw& t) { drawText(ctx, t); },
                     [&](const player::BeginMask&) { masks.beginMask(); },
                     [&](const player::BeginMasked&) { masks.beginMasked(); },
                     [&](const player::EndMask&) { masks.end(); },
                 },
                 command);
    }
  }
  cairo_restore(cr);
}

void writePng(const player::DrawList& list, double scale, const std::string& path) {
  double w = std::round(list.stageWidth * scale);
  double h = std::round(list.stageHeight * scale);
  if (!(w >= 1 && h >= 1 && w <= 32767 && h <= 32767)) {
    throw std::runtime_error("cannot draw the stage at scale " + std::to_string(scale));
  }
  cairo_surface_t* surface =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(w), static_cast<int>(h));
  cairo_t* cr = cairo_create(surface);
  draw(list, cr, scale);
  cairo_status_t status = cairo_status(cr);
  cairo_destroy(cr);
  if (status == CAIRO_STATUS_SUCCESS) {
    cairo_surface_flush(surface);
    status = cairo_surface_write_to_png(surface, path.c_str());
  }
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot write " + path + ": " + cairo_status_to_string(status));
  }
}

}  // namespace render
