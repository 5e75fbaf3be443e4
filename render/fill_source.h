// The Cairo source that paints a fill style: a colour, a gradient in the
// format's gradient square, or a picture.
#pragma once

#include <cairo.h>

#include <memory>

#include "render/draw_context.h"
#include "swf/types.h"

namespace render {

struct PatternDeleter {
  void operator()(cairo_pattern_t* p) const { cairo_pattern_destroy(p); }
};
using Pattern = std::unique_ptr<cairo_pattern_t, PatternDeleter>;

struct FillSource {
  Pattern pattern;
  // Opacity still to apply when painting (pictures under an alpha-only
  // transform keep their pixels and are painted at this opacity).
  double opacity = 1;
};

// The source for `fill` seen through `xf`, in the local pixels of the shape;
// nothing when the fill draws nothing (an unknown or undecodable picture, a
// gradient without colours, a matrix that cannot be inverted). `area`: the
// source paints an area under the current matrix (not a line, whose pen may
// take another space), so an upright picture may come from a copy at the
// device's pixels.
std::optional<FillSource> fillSource(const DrawContext& ctx, const swf::FillStyle& fill,
                                     const player::ColorXf& xf, bool area = false);

}  // namespace render
