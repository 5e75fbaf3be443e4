// A shape's edge records turned into paths: closed contours per fill style
// and stroke paths per line style, in local pixels (twips / 20). Pure data,
// shared by the renderer (which fills and strokes them) and the player's hit
// tests (which ask whether a point lies in a fill).
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "swf/types.h"

namespace player {

struct PathPoint {
  double x = 0, y = 0;
  bool operator==(const PathPoint&) const = default;
};

// A straight line to `to`, or a quadratic curve to `to` through `control`.
struct PathSegment {
  bool curved = false;
  PathPoint control;
  PathPoint to;
  bool operator==(const PathSegment&) const = default;
};

struct Contour {
  PathPoint start;
  std::vector<PathSegment> segments;
  bool closed = false;  // the last segment ends at `start`
  bool operator==(const Contour&) const = default;
};

enum class FillRule : std::uint8_t { EvenOdd, NonZero };

// Every region of one fill style. The contours run with the fill on their
// right (y down), whichever side of the edges the records put it.
struct FillPath {
  std::uint32_t styleIndex = 0;         // 1-based, within its layer
  std::optional<swf::FillStyle> style;  // none for font glyphs
  std::vector<Contour> contours;
};

// Every edge drawn with one line style, joined where one ends and the next
// begins.
struct StrokePath {
  std::uint32_t styleIndex = 0;  // 1-based, within its layer
  std::optional<swf::LineStyle> style;
  std::vector<Contour> contours;
};

// Each new set of style arrays starts a layer, drawn above the ones before;
// within a layer the fills go below the strokes.
struct ShapeLayer {
  std::vector<FillPath> fills;      // by style index
  std::vector<StrokePath> strokes;  // by style index
};

struct ShapePaths {
  std::vector<ShapeLayer> layers;
  FillRule rule = FillRule::EvenOdd;
};

// A font's glyph outlines, by glyph index.
using GlyphOutlines = std::vector<ShapePaths>;

// Builds the paths of a shape. Style indices that name no style (font
// glyphs carry none) still give paths, with no style attached.
ShapePaths buildShapePaths(const swf::Shape& shape, FillRule rule = FillRule::EvenOdd);
// Same, taking the fill rule from the definition (non-zero only when a
// DefineShape4 asks for it).
ShapePaths buildShapePaths(const swf::DefineShape& shape);

// Whether the point (local pixels) lies inside any fill of the shape.
bool fillContains(const ShapePaths& paths, double x, double y);

}  // namespace player
