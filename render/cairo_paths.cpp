/*
 * Turns the player's contours and matrices into Cairo paths and maps, and checks each map before
 * Cairo is given it. appendContours builds a path in the current user space, and currentPathBox
 * then measures that path in device pixels. isDrawable refuses maps that are not finite or cannot
 * be inverted; transformIfDrawable adds a check on where the combined origin lands, and
 * patternToPixels runs a format matrix through isDrawable.
 */
#include "render/cairo_paths.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace render {

void appendContours(cairo_t* cr, const std::vector<player::Contour>& contours, bool closeClosed) {
  for (const player::Contour& c : contours) {
    cairo_move_to(cr, c.start.x, c.start.y);
    player::PathPoint at = c.start;
    for (const player::PathSegment& s : c.segments) {
      if (s.curved) {
        // The quadratic curve as the cubic that traces it.
        constexpr double k = 2.0 / 3.0;
        // The cubic's two controls lie two thirds of the way from each end towards the quadratic
        // control: from (0,0) through (3,0) to (3,3) they are (2,0) and (3,1).
        cairo_curve_to(cr, at.x + k * (s.control.x - at.x), at.y + k * (s.control.y - at.y),
                       s.to.x + k * (s.control.x - s.to.x), s.to.y + k * (s.control.y - s.to.y),
                       s.to.x, s.to.y);
      } else {
        cairo_line_to(cr, s.to.x, s.to.y);
      }
      at = s.to;
    }
    // With closeClosed false, a closed contour's last edge back to its start is not added.
    if (c.closed && closeClosed) {
      cairo_close_path(cr);
    }
  }
}

cairo_matrix_t toCairo(const player::Affine& m) {
  cairo_matrix_t out;
  cairo_matrix_init(&out, m.a, m.b, m.c, m.d, m.tx, m.ty);
  return out;
}

void DeviceBox::add(const DeviceBox& o) {
  x0 = std::min(x0, o.x0);
  y0 = std::min(y0, o.y0);
  x1 = std::max(x1, o.x1);
  y1 = std::max(y1, o.y1);
}

std::optional<DeviceBox> currentPathBox(cairo_t* cr, double padUser) {
  if (!cairo_has_current_point(cr)) {
    return std::nullopt;
  }
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  cairo_path_extents(cr, &x0, &y0, &x1, &y1);
  x0 -= padUser;
  y0 -= padUser;
  x1 += padUser;
  y1 += padUser;
  DeviceBox box{INFINITY, INFINITY, -INFINITY, -INFINITY};
  // All four corners are mapped, since a rotating or skewing map can send any of them to the
  // device box's edge; each is grown by one pixel.
  for (auto [x, y] : {std::pair{x0, y0}, std::pair{x1, y0}, std::pair{x0, y1}, std::pair{x1, y1}}) {
    cairo_user_to_device(cr, &x, &y);
    box.add({x - 1, y - 1, x + 1, y + 1});
  }
  return box;
}

bool isDrawable(const cairo_matrix_t& m) {
  double det = m.xx * m.yy - m.xy * m.yx;
  return std::isfinite(m.xx) && std::isfinite(m.yx) && std::isfinite(m.xy) && std::isfinite(m.yy) &&
         std::isfinite(m.x0) && std::isfinite(m.y0) && std::isfinite(det) && std::abs(det) > 1e-12;
}

bool transformIfDrawable(cairo_t* cr, const cairo_matrix_t& m) {
  if (!isDrawable(m)) {
    return false;
  }
  cairo_matrix_t ctm;
  cairo_get_matrix(cr, &ctm);
  cairo_matrix_t product;
  cairo_matrix_multiply(&product, &m, &ctm);
  // Cairo's own test, so that no small map that draws now is left out.
  const double det = product.xx * product.yy - product.xy * product.yx;
  // Half of Cairo's range: an object's outlines reach on from its origin.
  constexpr double kReach = 1 << 22;
  // The negated comparisons also refuse an origin that is NaN.
  if (!std::isfinite(det) || det == 0 || !(std::abs(product.x0) < kReach) ||
      !(std::abs(product.y0) < kReach)) {
    return false;
  }
  cairo_transform(cr, &m);
  return true;
}

std::optional<cairo_matrix_t> patternToPixels(const swf::Matrix& m) {
  double sx = 1, sy = 1, r0 = 0, r1 = 0;
  if (m.scale) {
    sx = m.scale->first.value();
    sy = m.scale->second.value();
  }
  if (m.rotate) {
    r0 = m.rotate->first.value();
    r1 = m.rotate->second.value();
  }
  cairo_matrix_t out;
  // Twenty twips make a pixel, so translateX 200 becomes x0 10 and a scale value of 20 becomes xx
  // 1.
  cairo_matrix_init(&out, sx / 20.0, r0 / 20.0, r1 / 20.0, sy / 20.0, m.translateX / 20.0,
                    m.translateY / 20.0);
  if (!isDrawable(out)) {
    return std::nullopt;
  }
  return out;
}

}  // namespace render
