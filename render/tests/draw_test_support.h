// Small draw lists and the pixels they make, for the renderer's tests.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "player/draw_list.h"
#include "render/renderer.h"
#include "swf/types.h"

namespace render::testing {

// Shapes are given in pixels and stored in twips.
swf::Twips tw(double px);

swf::FillStyle solidFill(swf::Rgba c);
// A fill-style matrix: scale and translation (translation in pixels).
swf::Matrix fillMatrix(double sx, double sy, double txPx, double tyPx);

// A rectangle filled with `fill` (and outlined with `line` when given).
swf::DefineShape rectShape(double x, double y, double w, double h, const swf::FillStyle& fill);
swf::DefineShape outlineShape(std::vector<std::pair<double, double>> points,
                              const swf::LineStyle& line, bool close);

// Two ring-shaped glyphs, 'O' and 'Q', half an em wide and 0.7 em tall
// on the baseline, with a hole, as two writers may encode them: index 0
// with the fill on the proper side of each outline, index 1 with one fill
// side for the whole glyph and the outlines running against each other.
// Lines are 1.2 em high (0.9 above the baseline) and each advance is 0.625
// em, so a character's box reaches past its glyph on every side but the
// left.
swf::DefineFont3 ringFont();

player::ShapeDraw place(const swf::DefineShape& shape, player::Affine m = {},
                        player::ColorXf xf = {});

// A picture tag made here: an RGB JPEG (no chroma subsampling) and an
// optional alpha plane, packed as the format packs it.
struct Picture {
  int width = 0, height = 0;
  std::vector<swf::Rgba> pixels;  // row by row; alpha goes to the plane
};
// With `progressiveScans`, a progressive JPEG of that many scans (1 to
// jpeg::kMostProgressiveScans).
swf::Bytes encodeJpeg(const Picture& p, int quality = 100, int progressiveScans = 0);
swf::Bytes packAlpha(const Picture& p);
// The JPEG with its frame header saying width x height while its data holds
// the picture it was made from, as in a crafted movie.
swf::Bytes declaringSize(swf::Bytes jpeg, std::uint32_t width, std::uint32_t height);
// A grey 16 x 16 PNG (written by Cairo) whose header says width x height.
swf::Bytes pngDeclaring(std::uint32_t width, std::uint32_t height);
swf::DefineBitsJpeg pictureTag(std::uint16_t id, const Picture& p, bool withAlpha);

class Pictures : public player::BitmapLookup {
 public:
  void add(swf::DefineBitsJpeg tag) {
    auto id = tag.id;
    tags_[id] = std::make_unique<swf::DefineBitsJpeg>(std::move(tag));
  }
  [[nodiscard]] const swf::DefineBitsJpeg* bitmap(std::uint16_t id) const override {
    auto it = tags_.find(id);
    return it == tags_.end() ? nullptr : it->second.get();
  }

 private:
  std::map<std::uint16_t, std::unique_ptr<swf::DefineBitsJpeg>> tags_;
};

// A drawn stage, read back pixel by pixel (not premultiplied).
class Shot {
 public:
  // Drawn with `renderer`, or with a renderer of its own.
  Shot(const player::DrawList& list, double scale, Renderer* renderer = nullptr);
  // A PNG written by Renderer::writePng; throws std::runtime_error when it
  // cannot be read.
  explicit Shot(const std::string& pngPath);
  ~Shot();
  Shot(const Shot&) = delete;
  Shot& operator=(const Shot&) = delete;

  [[nodiscard]] swf::Rgba at(int x, int y) const;
  [[nodiscard]] int width() const;
  [[nodiscard]] int height() const;
  void save(const std::string& path) const;  // for looking at a failure

 private:
  cairo_surface_t* surface_;
};

// Whether every channel is within `tolerance`.
bool near(swf::Rgba a, swf::Rgba b, int tolerance);

// How many pixels differ between two shots of one size (all of them when
// the sizes differ).
long differingPixels(const Shot& a, const Shot& b);

}  // namespace render::testing

namespace swf {
// Colours print as rgba(r, g, b, a) in failure messages.
inline std::ostream& operator<<(std::ostream& os, const Rgba& c) {
  return os << "rgba(" << int{c.r} << ", " << int{c.g} << ", " << int{c.b} << ", " << int{c.a}
            << ")";
}
}  // namespace swf

// Checks one pixel of a shot against a colour, within a tolerance, saying
// where and what was found.
#define EXPECT_PIXEL(shot, x, y, expected, tolerance)                                 \
  EXPECT_PRED3(::render::testing::near, (shot).at((x), (y)), (expected), (tolerance)) \
      << "pixel (" << (x) << ", " << (y) << ")"
