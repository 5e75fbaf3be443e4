// Drawing one shape: its layers, each with its fills and then its strokes.
#pragma once

#include "player/draw_list.h"
#include "player/shape_paths.h"
#include "render/cairo_paths.h"
#include "render/draw_context.h"

namespace render {

// Draws the paths in the current user space (the shape's local pixels).
void drawShapePaths(const DrawContext& ctx, const player::ShapePaths& paths,
                    const player::ColorXf& xf);

void drawShape(const DrawContext& ctx, const player::ShapeDraw& shape);

// Where the shape's outlines (and the width of its lines) lie on the
// device; nothing when it has none or cannot be drawn.
std::optional<DeviceBox> shapeBox(const DrawContext& ctx, const player::ShapeDraw& shape);

}  // namespace render
