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

// Whether the map can be drawn through (finite and invertible).
bool isDrawable(const cairo_matrix_t& m);

}  // namespace render
