// Where an object stands on a frame, and how the file stores it.
//
// Poses are kept in pixels, degrees and plain factors so that tweens are
// computed exactly; they are rounded only when written: positions to
// twentieths of a pixel, matrix factors to 16.16, alpha to 256ths.
#pragma once

#include <cstdint>
#include <optional>

#include "swf/types.h"

namespace builder {

struct Pose {
  double x = 0, y = 0;  // the origin, in the parent's pixels
  double scaleX = 1, scaleY = 1;
  double rotation = 0;  // degrees, clockwise on the screen
  double lean = 0;      // degrees: the local y axis leans right at the top
  double alpha = 1;     // 0 invisible .. 1 opaque

  static Pose at(double x, double y) { return Pose{.x = x, .y = y}; }
  [[nodiscard]] Pose moved(double nx, double ny) const;
  [[nodiscard]] Pose scaled(double sx, double sy) const;
  [[nodiscard]] Pose scaled(double s) const { return scaled(s, s); }
  [[nodiscard]] Pose rotated(double degrees) const;
  [[nodiscard]] Pose leaning(double degrees) const;
  [[nodiscard]] Pose withAlpha(double a) const;
  bool operator==(const Pose&) const = default;
};

// Every field linearly from `from` (t = 0) to `to` (t = 1).
Pose lerp(const Pose& from, const Pose& to, double t);

// The pose of frame `frame` of a linear tween that holds `from` on
// `fromFrame` and `to` on `toFrame`.
Pose tweenAt(const Pose& from, int fromFrame, const Pose& to, int toFrame, int frame);

// Rounding as the file stores values.
swf::Twips toTwips(double pixels);
swf::Fixed16 toFixed16(double value);
std::int16_t toAlpha256(double alpha);

// The matrix of a pose, rounded; scale and rotate parts are left out when
// they are the identity's, as the file does.
swf::Matrix toMatrix(const Pose& pose);

// The colour transform of a pose: none when opaque, else an alpha multiplier.
std::optional<swf::ColorTransform> toColorTransform(const Pose& pose);

// The identity colour transform written out (for a move back to opaque).
swf::ColorTransform opaqueTransform();

// Reading back what the file holds, for tests and checks.
double matrixScaleX(const swf::Matrix& m);
double matrixScaleY(const swf::Matrix& m);
double alphaOf(const std::optional<swf::ColorTransform>& cx);

}  // namespace builder
