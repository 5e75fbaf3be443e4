// Shape paths and matrices handed to Cairo.
#pragma once

#include <cairo.h>

#include <optional>
#include <vector>

#include "player/draw_list.h"
#include "player/shape_paths.h"

namespace render {

// Appends the contours to the current path, in current user space.
void appendContours(cairo_t* cr, const std::vector<player::Contour>& contours,
                    bool closeClosed = true);

cairo_matrix_t toCairo(const player::Affine& m);

// A format matrix (twips, 16.16 scales) as a map into local pixels: the
// whole matrix is divided by 20, since gradient squares and bitmap pixels
// map to twips. Nothing when it cannot be inverted.
std::optional<cairo_matrix_t> patternToPixels(const swf::Matrix& m);

// A rectangle in device pixels.
struct DeviceBox {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  void add(const DeviceBox& o);
};

// The device box of the current path (given in user space), grown by
// `padUser` user units and by one device pixel for anti-aliasing; nothing
// when the path is empty.
std::optional<DeviceBox> currentPathBox(cairo_t* cr, double padUser);

// Whether the map can be drawn through (finite and invertible).
bool isDrawable(const cairo_matrix_t& m);

// Applies `m` after the context's current map when both can be drawn
// through and the result's origin lies within reach of the device; else
// leaves the context as it was and returns false. Cairo puts a context
// given a map it cannot invert into an error state for good, and nothing
// after it would be drawn; it holds device coordinates in 24.8 fixed
// point, so that a point too far out wraps round onto the picture. Every
// map taken from a draw list goes through here.
bool transformIfDrawable(cairo_t* cr, const cairo_matrix_t& m);

}  // namespace render
