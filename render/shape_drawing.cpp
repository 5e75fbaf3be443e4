#include "render/shape_drawing.h"

#include <algorithm>
#include <cmath>

#include "render/cairo_paths.h"
#include "render/color_transform.h"
#include "render/fill_source.h"

namespace render {
namespace {

// Fills the current path with the source; an opacity below 1 paints the
// source through the path as a clip.
void fillWith(cairo_t* cr, const FillSource& source) {
  cairo_set_source(cr, source.pattern.get());
  if (source.opacity >= 1) {
    cairo_fill(cr);
    return;
  }
  cairo_save(cr);
  cairo_clip(cr);
  cairo_paint_with_alpha(cr, source.opacity);
  cairo_restore(cr);
}

cairo_line_cap_t capOf(std::uint8_t style) {
  switch (style) {
    case 1:
      return CAIRO_LINE_CAP_BUTT;
    case 2:
      return CAIRO_LINE_CAP_SQUARE;
    default:
      return CAIRO_LINE_CAP_ROUND;
  }
}

cairo_line_join_t joinOf(std::uint8_t style) {
  switch (style) {
    case 1:
      return CAIRO_LINE_JOIN_BEVEL;
    case 2:
      return CAIRO_LINE_JOIN_MITER;
    default:
      return CAIRO_LINE_JOIN_ROUND;
  }
}

void stroke(const DrawContext& ctx, const player::StrokePath& path, const player::ColorXf& xf) {
  const swf::LineStyle& style = *path.style;
  cairo_t* cr = ctx.cr;

  std::optional<FillSource> source;
  if (style.fill) {
    source = fillSource(ctx, *style.fill, xf);
  } else {
    swf::FillStyle solid;
    solid.color = style.color;
    source = fillSource(ctx, solid, xf);
  }
  if (!source) {
    return;
  }

  cairo_save(cr);
  appendContours(cr, path.contours, !style.noClose);
  // A non-scaling line keeps its width whatever the object's scale: the
  // path is already set, so the pen can be taken in the stage's space.
  if (style.noHScale || style.noVScale) {
    cairo_set_matrix(cr, &ctx.stage);
  }

  // Lines are never thinner than one output pixel (width 0 is a hairline).
  // Where the object's matrix makes the pen thinner than that in some
  // direction, the line is drawn with a pen of the output's own pixels.
  double width = style.width / 20.0;
  double ux = 1, uy = 0, vx = 0, vy = 1;
  cairo_user_to_device_distance(cr, &ux, &uy);
  cairo_user_to_device_distance(cr, &vx, &vy);
  double sumSquares = ux * ux + uy * uy + vx * vx + vy * vy;
  double det = std::abs(ux * vy - uy * vx);
  double spread = std::sqrt(std::max(0.0, sumSquares * sumSquares - 4 * det * det));
  double thinnest = std::sqrt(std::max(0.0, (sumSquares - spread) / 2));
  if (width * thinnest < 1) {
    width = std::max(1.0, width * std::sqrt(det));
    cairo_identity_matrix(cr);
  }

  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, capOf(style.startCapStyle));
  cairo_set_line_join(cr, joinOf(style.joinStyle));
  if (style.joinStyle == 2) {
    cairo_set_miter_limit(cr, std::max(1.0, style.miterLimit.value()));
  }
  cairo_set_source(cr, source->pattern.get());
  if (source->opacity >= 1) {
    cairo_stroke(cr);
  } else {
    cairo_push_group(cr);
    cairo_stroke(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, source->opacity);
  }
  cairo_restore(cr);
}

// The shape's outlines as the player handed them, or built into `built`
// for a list made without them.
const player::ShapePaths& outlinesOf(const player::ShapeDraw& shape,
                                     std::optional<player::ShapePaths>& built) {
  if (shape.outlines != nullptr) {
    return *shape.outlines;
  }
  return built.emplace(player::buildShapePaths(*shape.shape));
}

}  // namespace

void drawShapePaths(const DrawContext& ctx, const player::ShapePaths& paths,
                    const player::ColorXf& xf) {
  cairo_t* cr = ctx.cr;
  cairo_set_fill_rule(cr, paths.rule == player::FillRule::NonZero ? CAIRO_FILL_RULE_WINDING
                                                                  : CAIRO_FILL_RULE_EVEN_ODD);
  for (const player::ShapeLayer& layer : paths.layers) {
    for (const player::FillPath& fill : layer.fills) {
      if (!fill.style) {
        continue;
      }
      auto source = fillSource(ctx, *fill.style, xf, true);
      if (!source) {
        continue;
      }
      appendContours(cr, fill.contours);
      fillWith(cr, *source);
    }
    for (const player::StrokePath& path : layer.strokes) {
      if (path.style) {
        stroke(ctx, path, xf);
      }
    }
  }
  cairo_new_path(cr);
}

void drawShape(const DrawContext& ctx, const player::ShapeDraw& shape) {
  if (shape.shape == nullptr) {
    return;
  }
  if (!ctx.outlinesOnly && hidesEverything(shape.color)) {
    return;
  }
  cairo_save(ctx.cr);
  if (transformIfDrawable(ctx.cr, toCairo(shape.matrix))) {
    std::optional<player::ShapePaths> built;
    drawShapePaths(ctx, outlinesOf(shape, built), shape.color);
  }
  cairo_restore(ctx.cr);
}

std::optional<DeviceBox> shapeBox(const DrawContext& ctx, const player::ShapeDraw& shape) {
  if (shape.shape == nullptr) {
    return std::nullopt;
  }
  cairo_t* cr = ctx.cr;
  cairo_save(cr);
  if (!transformIfDrawable(cr, toCairo(shape.matrix))) {
    cairo_restore(cr);
    return std::nullopt;
  }
  cairo_new_path(cr);
  double widest = 0;
  std::optional<player::ShapePaths> built;
  for (const player::ShapeLayer& layer : outlinesOf(shape, built).layers) {
    for (const player::FillPath& fill : layer.fills) {
      appendContours(cr, fill.contours);
    }
    for (const player::StrokePath& path : layer.strokes) {
      appendContours(cr, path.contours);
      if (path.style) {
        widest = std::max(widest, path.style->width / 20.0);
      }
    }
  }
  auto box = currentPathBox(cr, widest);
  cairo_new_path(cr);
  cairo_restore(cr);
  return box;
}

}  // namespace render
