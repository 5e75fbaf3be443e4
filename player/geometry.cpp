/*
 * Converts the movie's twip and fixed-point values to pixels and plain factors, and composes,
 * inverts and applies the resulting transforms.
 */
#include "player/geometry.h"

#include <cmath>

namespace player {

Affine toAffine(const swf::Matrix& m) {
  Affine a;
  if (m.scale) {
    a.a = m.scale->first.value();
    a.d = m.scale->second.value();
  }
  if (m.rotate) {
    a.b = m.rotate->first.value();
    a.c = m.rotate->second.value();
  }
  // Translation is in twips, 20 per pixel: 200 becomes 10.
  a.tx = m.translateX / 20.0;
  a.ty = m.translateY / 20.0;
  return a;
}

ColorXf toColorXf(const swf::ColorTransform& c) {
  ColorXf x;
  if (c.mult) {
    // Multipliers are in 256ths, so 256 is a factor of 1 and 128 halves the channel; the additive
    // terms stay as given.
    x.rMul = c.mult->r / 256.0;
    x.gMul = c.mult->g / 256.0;
    x.bMul = c.mult->b / 256.0;
    x.aMul = c.mult->a / 256.0;
  }
  if (c.add) {
    x.rAdd = c.add->r;
    x.gAdd = c.add->g;
    x.bAdd = c.add->b;
    x.aAdd = c.add->a;
  }
  return x;
}

Affine concat(const Affine& p, const Affine& l) {
  Affine r;
  r.a = p.a * l.a + p.c * l.b;
  r.b = p.b * l.a + p.d * l.b;
  r.c = p.a * l.c + p.c * l.d;
  r.d = p.b * l.c + p.d * l.d;
  // The child's translation goes through the parent's linear part before the parent's own offset
  // is added.
  r.tx = p.a * l.tx + p.c * l.ty + p.tx;
  r.ty = p.b * l.tx + p.d * l.ty + p.ty;
  return r;
}

ColorXf concat(const ColorXf& p, const ColorXf& c) {
  ColorXf r;
  r.rMul = c.rMul * p.rMul;
  r.gMul = c.gMul * p.gMul;
  r.bMul = c.bMul * p.bMul;
  r.aMul = c.aMul * p.aMul;
  // The child's offset is scaled by the parent's multiplier, matching (v times child.mul plus
  // child.add) times parent.mul plus parent.add.
  r.rAdd = c.rAdd * p.rMul + p.rAdd;
  r.gAdd = c.gAdd * p.gMul + p.gAdd;
  r.bAdd = c.bAdd * p.bMul + p.bAdd;
  r.aAdd = c.aAdd * p.aMul + p.aAdd;
  return r;
}

std::optional<Affine> invert(const Affine& m) {
  const double det = m.a * m.d - m.b * m.c;
  if (std::fabs(det) < 1e-12) {
    return std::nullopt;
  }
  Affine r;
  r.a = m.d / det;
  r.b = -m.b / det;
  r.c = -m.c / det;
  r.d = m.a / det;
  // The inverse translation is the old offset, negated and mapped through the inverted linear
  // part.
  r.tx = -(r.a * m.tx + r.c * m.ty);
  r.ty = -(r.b * m.tx + r.d * m.ty);
  return r;
}

void apply(const Affine& m, double x, double y, double& outX, double& outY) {
  outX = m.a * x + m.c * y + m.tx;
  outY = m.b * x + m.d * y + m.ty;
}

bool rectContains(const swf::Rect& r, double x, double y) {
  return x >= r.xMin / 20.0 && x <= r.xMax / 20.0 && y >= r.yMin / 20.0 && y <= r.yMax / 20.0;
}

}  // namespace player
