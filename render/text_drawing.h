// Drawing a glyph run from the font's outlines.
#pragma once

#include "player/draw_list.h"
#include "render/cairo_paths.h"
#include "render/draw_context.h"

namespace render {

void drawText(const DrawContext& ctx, const player::TextDraw& text);

// Where the run draws on the device: its glyphs and, unless only outlines
// are drawn, the boxes behind its selected characters; nothing when it
// draws nothing.
std::optional<DeviceBox> textBox(const DrawContext& ctx, const player::TextDraw& text);

}  // namespace render
