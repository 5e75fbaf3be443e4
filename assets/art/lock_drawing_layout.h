// Where things lie in the lock drawing (lock_drawing.jpg + lock_drawing_alpha.png),
// shared by the program that draws it and by the movie, which cuts the lock picture,
// the pins and the key's neck, bow and blade out of it.
//
// One drawing pixel is one unit of the key art: the key, the pins and the lock picture
// are all shown at the key-art scale. The drawing shows the key where the game puts it
// to try it in the lock, and the pins resting on the uncut blade, so every piece is cut
// with a plain shift of the picture.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "assets/movie/ids.h"

namespace lock_drawing {

inline constexpr int kWidth = 418;
inline constexpr int kHeight = 305;

// Stage pixels per drawing pixel: the key-art scale.
inline constexpr double kScaleX = movie::ids::kKeyArtScaleX;
inline constexpr double kScaleY = movie::ids::kKeyArtScaleY;

// Where the game shows the lock clip, and the key while it is tried in the lock.
inline constexpr double kLockStageX = 50, kLockStageY = 217.8;
inline constexpr double kKeyInLockX = 93, kKeyInLockY = 201;
// The five pins' x, left to right, and their tips' y at the shallowest code.
inline constexpr std::array<double, 5> kPinStageX = {39, 53, 66, 79, 93};
inline constexpr double kPinTipStageY = 135;

// The key's origin in the drawing.
inline constexpr double kKeyU = 234, kKeyV = 272;
// The lock clip's origin in the drawing.
inline constexpr double kLockU = kKeyU - (kKeyInLockX - kLockStageX) / kScaleX;
inline constexpr double kLockV = kKeyV - (kKeyInLockY - kLockStageY) / kScaleY;

// A stage point, with the lock at its place, in drawing pixels.
constexpr double stageU(double x) { return kLockU + (x - kLockStageX) / kScaleX; }
constexpr double stageV(double y) { return kLockV + (y - kLockStageY) / kScaleY; }

// The pins in the drawing: each one's tip, the middle of its flat end.
constexpr double pinU(int index) { return stageU(kPinStageX.at(static_cast<unsigned>(index))); }
inline constexpr double kPinTipV = stageV(kPinTipStageY);
inline constexpr double kPinLength = 70, kPinHalfWidth = 9;
inline constexpr double kPinTopV = kPinTipV - kPinLength;
// The pin the movie cuts `lock_pin` from.
inline constexpr int kCutPin = 2;

// The lock picture, in stage pixels (the movie shows it there).
inline constexpr double kLockLeft = -7, kLockRight = 106.9, kLockTop = 60.3, kLockBottom = 217.8;

// The keyway: the band where the blade lies when the key is in the lock. The movie
// covers it with a stretched copy of the empty keyway beyond the key's tip, so the lock
// never shows the drawing's key.
inline constexpr double kKeywayTop = stageV(133), kKeywayBottom = stageV(176);
inline constexpr double kKeywayLeft = stageU(17);
// The empty stretch of keyway between the plug's back end and the key's tip.
inline constexpr double kEmptyKeywayLeft = stageU(4), kEmptyKeywayRight = stageU(16);

// The pin chambers: a pin that sinks uncovers its chamber from the drawing's pin top
// down to kChamberOpenBottom; the movie shows there the spring's coils, shifted down by
// whole turns, so the spring seems to follow the pin.
inline constexpr double kChamberHalfWidth = 10.5;
inline constexpr double kChamberTop = stageV(69);
inline constexpr double kChamberOpenBottom = kPinTopV + 49.5;
inline constexpr double kSpringPitch = 6;
inline constexpr double kSpringShift = 8 * kSpringPitch;

// The key in key units (origin 0.5 right of the first segment's middle, 57.5 below the
// blade's lower edge; the tip points left).
inline constexpr double kBladeTop = -126.5, kBladeBottom = -57.5;
inline constexpr double kBladeTip = -174.95, kNeckRight = 23.25;

struct Point {
  double x = 0, y = 0;
};

// The bow's outline in key units, clockwise on the screen, before its corners are
// rounded: a collar of the blade's height, shoulders widening in two steps to the full
// height, then a step and slanted edges to a flat right end.
inline const std::vector<Point>& bowOutline() {
  static const std::vector<Point> points = {
      {23.2, -126.5},  {33.5, -126.5}, {33.5, -140},   {96.7, -140},    {96.7, -156.4},
      {122.4, -156.4}, {122.4, -146},  {134, -146},    {174.3, -110.9}, {174.3, -63.6},
      {134, -25},      {122.4, -25},   {122.4, -14.1}, {96.7, -14.1},   {96.7, -44},
      {33.5, -44},     {33.5, -57.5},  {23.2, -57.5},
  };
  return points;
}
inline constexpr double kBowCornerRadius = 4;

// The bow's ring hole: an upright slot with round ends, in key units.
inline constexpr double kHoleX = 148.6, kHoleRadius = 9.9;
inline constexpr double kHoleTop = -104.6, kHoleBottom = -68.6;

// The pin's outline in its own units (tip at the origin), clockwise on the screen: a
// round-topped body that tapers in small steps to a flat tip.
inline const std::vector<Point>& pinOutline() {
  static const std::vector<Point> points = {
      {-9, -70}, {9, -70},  {9, -7.5},    {6.6, -6.1},  {5.3, -4.4},  {3.5, -2.9},  {2.5, -1.2},
      {1.45, 0}, {-1.5, 0}, {-2.5, -1.2}, {-3.5, -2.9}, {-5.3, -4.4}, {-6.6, -6.1}, {-9, -7.5},
  };
  return points;
}
inline constexpr double kPinCornerRadius = 0.5, kPinTopRadius = 2.5;

// A closed outline whose corners are replaced by quadratic curves: each corner gives one
// piece, a straight edge from the previous piece's end to `from`, then the curve from
// `from` through the corner to `to`.
struct RoundedCorner {
  Point from, corner, to;
};

inline std::vector<RoundedCorner> roundCorners(const std::vector<Point>& points, double radius,
                                               double firstTwoRadius = -1) {
  std::vector<RoundedCorner> out;
  const std::size_t n = points.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Point& p = points[i];
    const Point& a = points[(i + n - 1) % n];
    const Point& b = points[(i + 1) % n];
    const double la = std::hypot(a.x - p.x, a.y - p.y);
    const double lb = std::hypot(b.x - p.x, b.y - p.y);
    double r = (i < 2 && firstTwoRadius > 0) ? firstTwoRadius : radius;
    r = std::min({r, la / 2, lb / 2});
    out.push_back({{p.x + (a.x - p.x) * r / la, p.y + (a.y - p.y) * r / la},
                   p,
                   {p.x + (b.x - p.x) * r / lb, p.y + (b.y - p.y) * r / lb}});
  }
  return out;
}

}  // namespace lock_drawing
