// Drawing a glyph run from the font's outlines.
#pragma once

#include "player/draw_list.h"
#include "render/cairo_paths.h"
#include "render/draw_context.h"

namespace render {

void drawText(const DrawContext& ctx, const player::TextDraw& text);

// Where the run's glyphs lie on the device; nothing when it has none.
std::optional<DeviceBox> textBox(const DrawContext& ctx, const player::TextDraw& text);

}  // namespace render
