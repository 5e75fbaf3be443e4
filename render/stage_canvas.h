// The stage's picture kept from one frame to the next: a frame is drawn
// again only where its commands differ from the frame before, which on a
// screen where a few things move is a small part of it.
#pragma once

#include <cairo.h>

#include <optional>

#include "player/draw_list.h"
#include "render/renderer.h"

namespace render {

// A rectangle of device pixels.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  [[nodiscard]] bool empty() const { return width <= 0 || height <= 0; }
  bool operator==(const PixelRect&) const = default;
};

class StageCanvas {
 public:
  // A picture of width x height device pixels, drawn with `renderer`, which
  // must outlive it; throws std::runtime_error when it cannot be made.
  StageCanvas(int width, int height, Renderer& renderer);
  ~StageCanvas();
  StageCanvas(const StageCanvas&) = delete;
  StageCanvas& operator=(const StageCanvas&) = delete;

  // Draws `list` at `scale` (as Renderer::draw does) over what the last frame
  // left; returns the rectangle whose pixels may have changed (empty when
  // none did). The first frame, and any whose scale, size, background or
  // mask layout differs, is drawn whole.
  PixelRect draw(const player::DrawList& list, double scale);

  [[nodiscard]] cairo_surface_t* surface() const { return surface_; }
  [[nodiscard]] int width() const { return width_; }
  [[nodiscard]] int height() const { return height_; }

 private:
  [[nodiscard]] PixelRect changed(const player::DrawList& list, double scale) const;

  int width_, height_;
  Renderer& renderer_;
  cairo_surface_t* surface_;
  std::optional<player::DrawList> last_;
  double lastScale_ = 0;
};

}  // namespace render
