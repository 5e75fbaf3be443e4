// Drawing the player's draw list with Cairo, at any scale: vectors, glyphs
// and masks are rasterized at the output's own pixel size.
#pragma once

#include <cairo.h>

#include <functional>
#include <optional>
#include <set>
#include <string>

#include "player/draw_list.h"
#include "player/limits.h"
#include "render/bitmap_cache.h"
#include "render/frame_budget.h"

namespace render {

// What a shell draws with: it keeps the pictures decoded across frames, and
// tells what a frame leaves out (a picture past the limits) through the
// report it was given, once each.
class Renderer {
 public:
  using Report = std::function<void(const std::string&)>;

  // Reports go nowhere until one is set.
  Renderer();
  explicit Renderer(Report report);
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;
  ~Renderer();

  void setReport(Report report);

  // `list` within the frame's budget (render/frame_budget.h), or nothing
  // when all of it is; what is left out is told once for each reason.
  [[nodiscard]] std::optional<player::DrawList> withinBudget(const player::DrawList& list);

  // Draws the stage (its background, then every command, clipped to the
  // stage) into `cr`, one stage pixel to `scale` units of the context's
  // current user space. The context's state is left as it was found.
  void draw(const player::DrawList& list, cairo_t* cr, double scale);

  // Writes the stage as a PNG of shotSize() pixels. Throws std::bad_alloc
  // when memory runs out, and std::runtime_error, saying why, when the image
  // cannot be made or written (the caller names the file as it shows names).
  void writePng(const player::DrawList& list, double scale, const std::string& path);

  [[nodiscard]] BitmapCache& pictures() { return pictures_; }

 private:
  void tell(const std::string& message);

  // Draws a list already within the budget.
  void drawFitted(const player::DrawList& list, cairo_t* cr, double scale);

  Report report_;
  BitmapCache pictures_;
  std::set<OverBudget> toldOver_;
};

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

}  // namespace render
