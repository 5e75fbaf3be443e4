#include "render/text_drawing.h"

#include "player/shape_paths.h"
#include "render/cairo_paths.h"
#include "render/color_transform.h"

namespace render {
namespace {

// Glyph outlines use 20480 units an em; their paths come out in units / 20.
constexpr double kPathUnitsPerEm = 1024.0;

// Sets the CTM to the run's and the path to all its glyphs; false when
// the run draws nothing.
bool appendRun(cairo_t* cr, const player::TextDraw& text) {
  if (text.font == nullptr || text.glyphs.empty()) {
    return false;
  }
  if (!(text.sizePx > 0) || !transformIfDrawable(cr, toCairo(text.matrix))) {
    return false;
  }
  cairo_new_path(cr);
  const double unit = text.sizePx / kPathUnitsPerEm;
  for (const player::PlacedGlyph& g : text.glyphs) {
    if (g.index >= text.font->glyphs.size()) {
      continue;
    }
    cairo_save(cr);
    if (transformIfDrawable(cr, cairo_matrix_t{unit, 0, 0, unit, g.x, g.y})) {
      std::optional<player::ShapePaths> built;
      const player::ShapePaths& paths =
          text.outlines != nullptr && g.index < text.outlines->size()
              ? (*text.outlines)[g.index]
              : built.emplace(player::buildShapePaths(text.font->glyphs[g.index]));
      for (const player::ShapeLayer& layer : paths.layers) {
        for (const player::FillPath& fill : layer.fills) {
          appendContours(cr, fill.contours);
        }
      }
    }
    cairo_restore(cr);
  }
  return true;
}

}  // namespace

void drawText(const DrawContext& ctx, const player::TextDraw& text) {
  if (!ctx.outlinesOnly && hidesEverything(text.colorXf)) {
    return;
  }
  cairo_t* cr = ctx.cr;
  cairo_save(cr);
  if (!ctx.outlinesOnly && !text.backgrounds.empty()) {
    cairo_save(cr);
    if (transformIfDrawable(cr, toCairo(text.matrix))) {
      for (const player::TextBackground& box : text.backgrounds) {
        cairo_rectangle(cr, box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0);
      }
      const Color c = transformColor(text.backgroundColor, text.colorXf);
      cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
      cairo_fill(cr);
    }
    cairo_restore(cr);
  }
  // The whole run is one path, filled once: glyphs that touch or overlap
  // are not seamed or punched through.
  if (appendRun(cr, text)) {
    Color c = ctx.outlinesOnly ? Color{0, 0, 0, 1} : transformColor(text.color, text.colorXf);
    cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    cairo_fill(cr);
  }
  cairo_new_path(cr);
  cairo_restore(cr);
}

std::optional<DeviceBox> textBox(const DrawContext& ctx, const player::TextDraw& text) {
  cairo_t* cr = ctx.cr;
  cairo_save(cr);
  std::optional<DeviceBox> box;
  if (appendRun(cr, text)) {
    box = currentPathBox(cr, 0);
  }
  cairo_new_path(cr);
  cairo_restore(cr);
  // The boxes behind selected characters span their line's height and
  // their advances, past the glyphs' outlines.
  if (ctx.outlinesOnly || text.backgrounds.empty()) {
    return box;
  }
  cairo_save(cr);
  cairo_new_path(cr);
  if (transformIfDrawable(cr, toCairo(text.matrix))) {
    for (const player::TextBackground& b : text.backgrounds) {
      cairo_rectangle(cr, b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0);
    }
  }
  if (const auto behind = currentPathBox(cr, 0)) {
    if (box) {
      box->add(*behind);
    } else {
      box = behind;
    }
  }
  cairo_new_path(cr);
  cairo_restore(cr);
  return box;
}

}  // namespace render
