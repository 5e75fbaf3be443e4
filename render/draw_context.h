// What the drawing of one command needs to know besides the command.
#pragma once

#include <cairo.h>

#include "player/draw_list.h"
#include "render/bitmap_cache.h"

namespace render {

struct DrawContext {
  cairo_t* cr = nullptr;
  const player::BitmapLookup* bitmaps = nullptr;
  BitmapCache* cache = nullptr;
  // The stage's own space (one unit a stage pixel), for lines whose width
  // ignores the object's scale.
  cairo_matrix_t stage{1, 0, 0, 1, 0, 0};
  // Drawing a mask: only outlines count, so every fill and stroke is drawn
  // opaque, whatever its colour, alpha or picture.
  bool outlinesOnly = false;
};

}  // namespace render
