// The movie's matrices and colour transforms in the units the player works
// in (pixels, factors of 1), and how they combine down the display tree.
#pragma once

#include <optional>

#include "player/draw_list.h"
#include "swf/types.h"

namespace player {

Affine toAffine(const swf::Matrix& m);
ColorXf toColorXf(const swf::ColorTransform& c);
// parent after child: a point in the child's space to the parent's parent.
Affine concat(const Affine& parent, const Affine& child);
ColorXf concat(const ColorXf& parent, const ColorXf& child);
// The inverse, or nothing when the matrix collapses the plane.
std::optional<Affine> invert(const Affine& m);
void apply(const Affine& m, double x, double y, double& outX, double& outY);
// Whether (x, y), in pixels, lies in a rectangle given in twips.
bool rectContains(const swf::Rect& twips, double x, double y);

}  // namespace player
