#include "render/renderer.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <new>
#include <stdexcept>
#include <vector>

#include "render/bitmap_cache.h"
#include "render/cairo_paths.h"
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

  // `box`: where the mask's outlines lie; nothing shows outside it, so
  // both groups are kept to it.
  void beginMask(const std::optional<DeviceBox>& box) {
    cairo_t* cr = ctx_.cr;
    cairo_save(cr);
    cairo_save(cr);
    cairo_identity_matrix(cr);
    if (box) {
      double x0 = std::floor(box->x0), y0 = std::floor(box->y0);
      cairo_rectangle(cr, x0, y0, std::ceil(box->x1) - x0, std::ceil(box->y1) - y0);
    } else {
      cairo_rectangle(cr, 0, 0, 0, 0);
    }
    cairo_restore(cr);  // keeps the path, which is held in device space
    cairo_clip(cr);
    cairo_push_group_with_content(cr, CAIRO_CONTENT_ALPHA);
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
      cairo_restore(ctx_.cr);
      return;
    }
    cairo_pop_group_to_source(ctx_.cr);
    cairo_mask(ctx_.cr, f.outlines);
    cairo_pattern_destroy(f.outlines);
    cairo_restore(ctx_.cr);
  }

 private:
  struct Frame {
    cairo_pattern_t* outlines = nullptr;  // set once the masked part begins
    bool outerOutlinesOnly = false;
  };
  DrawContext& ctx_;
  std::vector<Frame> frames_;
};

// Where the outlines of the mask that begins at `begin` lie: every shape
// and run up to its BeginMasked, those of masks nested in it included.
std::optional<DeviceBox> maskBox(const DrawContext& ctx,
                                 const std::vector<player::DrawCommand>& commands,
                                 std::size_t begin) {
  std::optional<DeviceBox> box;
  auto add = [&box](const std::optional<DeviceBox>& b) {
    if (b && box) {
      box->add(*b);
    } else if (b) {
      box = b;
    }
  };
  int nested = 0;
  for (std::size_t i = begin + 1; i < commands.size(); ++i) {
    const auto& command = commands[i];
    if (const auto* shape = std::get_if<player::ShapeDraw>(&command)) {
      add(shapeBox(ctx, *shape));
    } else if (const auto* text = std::get_if<player::TextDraw>(&command)) {
      add(textBox(ctx, *text));
    } else if (std::holds_alternative<player::BeginMask>(command)) {
      ++nested;
    } else if ((std::holds_alternative<player::BeginMasked>(command) && nested == 0) ||
               (std::holds_alternative<player::EndMask>(command) && nested-- == 0)) {
      break;  // this mask's own outlines end here
    }
  }
  return box;
}

}  // namespace

Renderer::Renderer() : pictures_(player::limits::kDecodedBytes) {
  pictures_.setReport([this](const std::string& message) { tell(message); });
}

Renderer::Renderer(Report report) : Renderer() { report_ = std::move(report); }

Renderer::~Renderer() = default;

void Renderer::setReport(Report report) { report_ = std::move(report); }

void Renderer::tell(const std::string& message) {
  if (report_) {
    report_(message);
  }
}

std::optional<player::DrawList> Renderer::withinBudget(const player::DrawList& list) {
  return render::withinBudget(list, [this](OverBudget why, const std::string& message) {
    if (toldOver_.insert(why).second) {
      tell(message);
    }
  });
}

void Renderer::draw(const player::DrawList& list, cairo_t* cr, double scale) {
  const std::optional<player::DrawList> fitted = withinBudget(list);
  drawFitted(fitted ? *fitted : list, cr, scale);
}

void Renderer::drawFitted(const player::DrawList& list, cairo_t* cr, double scale) {
  if (cr == nullptr || cairo_status(cr) != CAIRO_STATUS_SUCCESS) {
    return;
  }
  if (!std::isfinite(scale) || scale <= 0) {
    return;
  }
  cairo_save(cr);
  if (!transformIfDrawable(cr, cairo_matrix_t{scale, 0, 0, scale, 0, 0})) {
    cairo_restore(cr);
    return;
  }
  cairo_rectangle(cr, 0, 0, list.stageWidth, list.stageHeight);
  cairo_clip(cr);
  cairo_set_source_rgb(cr, list.background.r / 255.0, list.background.g / 255.0,
                       list.background.b / 255.0);
  cairo_paint(cr);

  DrawContext ctx;
  ctx.cr = cr;
  ctx.bitmaps = list.bitmaps;
  ctx.cache = &pictures_;
  ctx.cache->beginFrame();
  cairo_get_matrix(cr, &ctx.stage);
  {
    MaskStack masks(ctx);
    for (std::size_t i = 0; i < list.commands.size(); ++i) {
      std::visit(
          swf::Overloaded{
              [&](const player::ShapeDraw& s) { drawShape(ctx, s); },
              [&](const player::TextDraw& t) { drawText(ctx, t); },
              [&](const player::BeginMask&) { masks.beginMask(maskBox(ctx, list.commands, i)); },
              [&](const player::BeginMasked&) { masks.beginMasked(); },
              [&](const player::EndMask&) { masks.end(); },
          },
          list.commands[i]);
    }
  }
  cairo_restore(cr);
}

ShotSize shotSize(double stageWidth, double stageHeight, double scale) {
  return {std::round(stageWidth * scale), std::round(stageHeight * scale)};
}

void Renderer::writePng(const player::DrawList& list, double scale, const std::string& path) {
  const ShotSize size = shotSize(list.stageWidth, list.stageHeight, scale);
  if (!size.drawable()) {
    throw std::runtime_error("cannot draw the stage at scale " + std::to_string(scale));
  }
  cairo_surface_t* surface = cairo_image_surface_create(
      CAIRO_FORMAT_ARGB32, static_cast<int>(size.width), static_cast<int>(size.height));
  cairo_t* cr = cairo_create(surface);
  draw(list, cr, scale);
  cairo_status_t status = cairo_status(cr);
  cairo_destroy(cr);
  int reason = 0;  // the system's, when the file cannot be written
  if (status == CAIRO_STATUS_SUCCESS) {
    cairo_surface_flush(surface);
    errno = 0;
    status = cairo_surface_write_to_png(surface, path.c_str());
    reason = errno;
  }
  cairo_surface_destroy(surface);
  if (status == CAIRO_STATUS_NO_MEMORY) {
    throw std::bad_alloc();
  }
  if (status == CAIRO_STATUS_WRITE_ERROR && reason != 0) {
    throw std::runtime_error(std::strerror(reason));
  }
  if (status != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error(cairo_status_to_string(status));
  }
}

}  // namespace render
