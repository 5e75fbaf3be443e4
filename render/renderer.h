// Drawing the player's draw list with Cairo, at any scale: vectors, glyphs
// and masks are rasterized at the output's own pixel size.
#pragma once

#include <cairo.h>

#include <string>

#include "player/draw_list.h"
#include "player/limits.h"

namespace render {

// Draws the stage (its background, then every command, clipped to the
// stage) into `cr`, one stage pixel to `scale` units of the context's
// current user space. The context's state is left as it was found.
void draw(const player::DrawList& list, cairo_t* cr, double scale);

// The pixels of a shot of a stage at a scale: round(stage size * scale).
// Cairo makes images of 1 to 32767 pixels each way.
struct ShotSize {
  double width = 0, height = 0;
  // A shot is held whole in memory: no larger than the biggest picture the
  // player decodes, four times over.
  [[nodiscard]] bool drawable() const {
    return width >= 1 && height >= 1 && width <= 32767 && height <= 32767 &&
           width * height <= 4.0 * static_cast<double>(player::limits::kPicturePixels);
  }
};
ShotSize shotSize(double stageWidth, double stageHeight, double scale);

// Writes the stage as a PNG of shotSize() pixels. Throws std::bad_alloc
// when memory runs out, and std::runtime_error, saying why, when the image
// cannot be made or written (the caller names the file as it shows names).
void writePng(const player::DrawList& list, double scale, const std::string& path);

}  // namespace render
