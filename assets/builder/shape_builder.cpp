/*
 * Collects the styles, shape records and bounds of one shape as it is drawn, then copies them into
 * a DefineShape. Style calls append to the fill and line lists and make the new entry current by
 * its 1-based index, with 0 meaning none. moveTo opens a path with those indices, and lineTo,
 * curveTo and close append edges as twip deltas from the pen. Every point reached widens the
 * running bounds through grow. The figures are built from these same calls, so lineTo, curveTo,
 * close and arc throw BuildError unless a moveTo came first.
 */
#include "assets/builder/shape_builder.h"

#include <algorithm>
#include <cmath>

#include "assets/builder/error.h"
#include "assets/builder/pose.h"

namespace builder {

ShapeBuilder& ShapeBuilder::fill(swf::Rgba color) {
  swf::FillStyle style;
  style.color = color;
  return fill(style);
}

ShapeBuilder& ShapeBuilder::fill(const swf::FillStyle& style) {
  fills_.push_back(style);
  // The index stored is the list size after the push, so the first fill is 1 and 0 stays free for
  // noFill.
  currentFill_ = static_cast<std::uint32_t>(fills_.size());
  return *this;
}

ShapeBuilder& ShapeBuilder::line(double width, swf::Rgba color) {
  swf::LineStyle style;
  // Widths go to twips and are clamped to the 16-bit field, e.g. 2 px gives 40; a negative width
  // becomes 0.
  style.width = static_cast<std::uint16_t>(std::clamp(toTwips(width), 0, 65535));
  style.color = color;
  lines_.push_back(style);
  currentLine_ = static_cast<std::uint32_t>(lines_.size());
  return *this;
}

ShapeBuilder& ShapeBuilder::noFill() {
  currentFill_ = 0;
  return *this;
}

ShapeBuilder& ShapeBuilder::noLine() {
  currentLine_ = 0;
  return *this;
}

// The first point sets all four sides of the box; later points only widen it.
void ShapeBuilder::grow(swf::Twips x, swf::Twips y) {
  if (!hasPoint_) {
    bounds_ = swf::Rect{x, x, y, y};
    hasPoint_ = true;
    return;
  }
  bounds_.xMin = std::min(bounds_.xMin, x);
  bounds_.xMax = std::max(bounds_.xMax, x);
  bounds_.yMin = std::min(bounds_.yMin, y);
  bounds_.yMax = std::max(bounds_.yMax, y);
}

ShapeBuilder& ShapeBuilder::moveTo(double x, double y) {
  swf::StyleChange change;
  // The path start is kept for close(), which edges back to it.
  penX_ = startX_ = toTwips(x);
  penY_ = startY_ = toTwips(y);
  change.moveTo = std::pair{penX_, penY_};
  // Only fillStyle1 carries the fill; with the winding the header asks for, that side is the
  // inside.
  change.fillStyle0 = 0;
  change.fillStyle1 = currentFill_;
  change.lineStyle = currentLine_;
  records_.emplace_back(change);
  grow(penX_, penY_);
  return *this;
}

void ShapeBuilder::edgeTo(swf::Twips x, swf::Twips y) {
  // Zero-length edges are dropped, which also makes close() add nothing when the path already ends
  // at its start. Edges are stored as deltas from the pen.
  if (x == penX_ && y == penY_) {
    return;
  }
  records_.emplace_back(swf::StraightEdge{x - penX_, y - penY_});
  penX_ = x;
  penY_ = y;
  grow(x, y);
}

ShapeBuilder& ShapeBuilder::lineTo(double x, double y) {
  // records_ is empty only before the first moveTo, since only moveTo and edges append to it.
  if (records_.empty()) {
    throw BuildError("an edge before the first moveTo");
  }
  edgeTo(toTwips(x), toTwips(y));
  return *this;
}

ShapeBuilder& ShapeBuilder::curveTo(double controlX, double controlY, double x, double y) {
  if (records_.empty()) {
    throw BuildError("an edge before the first moveTo");
  }
  const swf::Twips cx = toTwips(controlX), cy = toTwips(controlY);
  const swf::Twips ax = toTwips(x), ay = toTwips(y);
  if (ax == penX_ && ay == penY_) {
    return *this;
  }
  // The control delta is taken from the pen and the anchor delta from the control point: pen
  // (0,0), control (100,40), anchor (200,0) gives 100, 40, 100, -40.
  records_.emplace_back(swf::CurvedEdge{cx - penX_, cy - penY_, ax - cx, ay - cy});
  // The curve's own extremes, not its control point, bound it.
  auto extreme = [](double p0, double p1, double p2) -> std::vector<double> {
    // The quadratic's derivative is zero at t = (p0 - p1) / (p0 - 2 p1 + p2), and a zero
    // denominator means there is no turning point. Example: 0, 100, 0 gives t = 0.5 and an extreme
    // of 50, so the bounds reach 50 rather than the control's 100.
    const double denom = p0 - 2 * p1 + p2;
    if (denom == 0) {
      return {};
    }
    const double t = (p0 - p1) / denom;
    // Only turning points strictly inside the curve count; the ends are grown separately.
    if (t <= 0 || t >= 1) {
      return {};
    }
    return {(1 - t) * (1 - t) * p0 + 2 * (1 - t) * t * p1 + t * t * p2};
  };
  for (double ex : extreme(penX_, cx, ax)) {
    // The y paired with this x is the anchor's, which the grow below adds anyway, so only the x
    // can widen the box here.
    grow(static_cast<swf::Twips>(std::lround(ex)), ay);
  }
  for (double ey : extreme(penY_, cy, ay)) {
    grow(ax, static_cast<swf::Twips>(std::lround(ey)));
  }
  penX_ = ax;
  penY_ = ay;
  grow(ax, ay);
  return *this;
}

ShapeBuilder& ShapeBuilder::close() {
  if (records_.empty()) {
    throw BuildError("close() before the first moveTo");
  }
  edgeTo(startX_, startY_);
  return *this;
}

ShapeBuilder& ShapeBuilder::polygon(const std::vector<Point>& points) {
  if (points.size() < 3) {
    throw BuildError("a polygon needs three points");
  }
  moveTo(points[0].x, points[0].y);
  for (std::size_t i = 1; i < points.size(); ++i) {
    lineTo(points[i].x, points[i].y);
  }
  return close();
}

ShapeBuilder& ShapeBuilder::rect(double x, double y, double width, double height) {
  return polygon({{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}});
}

ShapeBuilder& ShapeBuilder::rectHole(double x, double y, double width, double height) {
  return polygon({{x, y}, {x, y + height}, {x + width, y + height}, {x + width, y}});
}

ShapeBuilder& ShapeBuilder::roundedRect(double x, double y, double width, double height,
                                        double radius) {
  // The radius is capped at half the shorter side, so 20 x 10 with radius 8 draws corners of 5.
  // With radius 0 every curve and corner edge has zero length and is dropped.
  const double r = std::min({radius, width / 2, height / 2});
  const double x1 = x + width, y1 = y + height;
  moveTo(x + r, y);
  lineTo(x1 - r, y);
  curveTo(x1, y, x1, y + r);
  lineTo(x1, y1 - r);
  curveTo(x1, y1, x1 - r, y1);
  lineTo(x + r, y1);
  curveTo(x, y1, x, y1 - r);
  lineTo(x, y + r);
  curveTo(x, y, x + r, y);
  return close();
}

ShapeBuilder& ShapeBuilder::arc(double cx, double cy, double rx, double ry, double fromDeg,
                                double toDeg) {
  constexpr double kPi = 3.14159265358979323846;
  const double from = fromDeg * kPi / 180, to = toDeg * kPi / 180;
  // One piece for each started 45 degrees, at least one: 360 degrees gives 8 pieces, 100 gives 3.
  // The 1e-9 keeps an exact multiple such as 90 from becoming 3 through rounding.
  const int pieces =
      std::max(1, static_cast<int>(std::ceil(std::fabs(to - from) / (kPi / 4) - 1e-9)));
  const double step = (to - from) / pieces;
  // The control point lies where the tangents at both ends cross.
  const double reach = 1 / std::cos(step / 2);
  // Leads to the arc's start, which edgeTo drops when the pen is already there; like any lineTo it
  // needs an open path.
  lineTo(cx + rx * std::cos(from), cy + ry * std::sin(from));
  for (int i = 1; i <= pieces; ++i) {
    const double mid = from + (i - 0.5) * step, end = from + i * step;
    curveTo(cx + rx * reach * std::cos(mid), cy + ry * reach * std::sin(mid),
            cx + rx * std::cos(end), cy + ry * std::sin(end));
  }
  return *this;
}

ShapeBuilder& ShapeBuilder::ellipse(double cx, double cy, double rx, double ry) {
  moveTo(cx + rx, cy);
  return arc(cx, cy, rx, ry, 0, 360).close();
}

ShapeBuilder& ShapeBuilder::ellipseHole(double cx, double cy, double rx, double ry) {
  moveTo(cx + rx, cy);
  // Sweeping -360 runs the outline the opposite way to ellipse, which is what makes it cut a hole.
  return arc(cx, cy, rx, ry, 0, -360).close();
}

swf::DefineShape ShapeBuilder::build(std::uint16_t id, std::uint8_t version) const {
  // Without a single point the bounds were never set, so an empty shape is refused.
  if (!hasPoint_) {
    throw BuildError("shape " + std::to_string(id) + " has no edges");
  }
  swf::DefineShape shape;
  shape.version = version;
  shape.id = id;
  shape.shape.fills = fills_;
  shape.shape.lines = lines_;
  shape.shape.records = records_;
  swf::Twips pad = 0;
  for (const swf::LineStyle& l : lines_) {
    // Half the widest line, in whole twips: a 3 px line of 60 twips widens each side by 30.
    pad = std::max<swf::Twips>(pad, l.width / 2);
  }
  // Only version 4 carries edge bounds, which stay the unpadded edge box.
  if (version == 4) {
    shape.edgeBounds = bounds_;
  }
  shape.bounds =
      swf::Rect{bounds_.xMin - pad, bounds_.xMax + pad, bounds_.yMin - pad, bounds_.yMax + pad};
  return shape;
}

}  // namespace builder
