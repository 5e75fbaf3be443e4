// Drawing a DefineShape in pixels: fill and line styles, then closed paths
// of straight and curved edges. Points are rounded to twips once, so edges
// join exactly. Outer outlines go clockwise on the screen and holes the
// other way; every path carries its fill on the right-hand side (fill
// style 1), the way the file expects a flat drawing. Fills drawn later lie
// over earlier ones.
//
//   swf::DefineShape face = builder::ShapeBuilder()
//       .fill({0x33, 0xcc, 0x33})
//       .polygon({{-17, -8}, {17, -8}, {0, 8}})
//       .build(7);
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "swf/types.h"

namespace builder {

struct Point {
  double x = 0, y = 0;
};

class ShapeBuilder {
 public:
  // A new solid fill (or any fill style) used by the paths that follow.
  ShapeBuilder& fill(swf::Rgba color);
  ShapeBuilder& fill(const swf::FillStyle& style);
  // A new line style for the paths that follow (width in pixels).
  ShapeBuilder& line(double width, swf::Rgba color);
  // Paths that follow are not filled / not stroked.
  ShapeBuilder& noFill();
  ShapeBuilder& noLine();

  ShapeBuilder& moveTo(double x, double y);
  ShapeBuilder& lineTo(double x, double y);
  ShapeBuilder& curveTo(double controlX, double controlY, double x, double y);
  // An elliptic arc about (cx, cy) from angle `fromDeg` to `toDeg` (degrees,
  // clockwise on the screen from the +x axis), in quadratic pieces of at
  // most 45 degrees; a straight edge first leads to its start if needed.
  ShapeBuilder& arc(double cx, double cy, double rx, double ry, double fromDeg, double toDeg);
  // Back to the path's first point with a straight edge, if not there.
  ShapeBuilder& close();

  // Closed figures, each a path of its own.
  ShapeBuilder& polygon(const std::vector<Point>& points);
  ShapeBuilder& rect(double x, double y, double width, double height);
  // Corners replaced by one quadratic curve each, controlled by the corner.
  ShapeBuilder& roundedRect(double x, double y, double width, double height, double radius);
  ShapeBuilder& ellipse(double cx, double cy, double rx, double ry);
  // The same figures wound the other way, to cut holes.
  ShapeBuilder& rectHole(double x, double y, double width, double height);
  ShapeBuilder& ellipseHole(double cx, double cy, double rx, double ry);

  // DefineShape3 (colours with alpha) unless told otherwise; bounds are
  // computed from the edges, widened by half the widest line.
  [[nodiscard]] swf::DefineShape build(std::uint16_t id, std::uint8_t version = 3) const;

 private:
  void edgeTo(swf::Twips x, swf::Twips y);
  void grow(swf::Twips x, swf::Twips y);

  std::vector<swf::FillStyle> fills_;
  std::vector<swf::LineStyle> lines_;
  std::vector<swf::ShapeRecord> records_;
  std::uint32_t currentFill_ = 0, currentLine_ = 0;
  swf::Twips penX_ = 0, penY_ = 0, startX_ = 0, startY_ = 0;
  bool hasPoint_ = false;
  swf::Rect bounds_{};
};

}  // namespace builder
