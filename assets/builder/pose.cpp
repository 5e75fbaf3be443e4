/*
 * Turns poses into the values the file stores and reads stored values back. Each pose edit copies
 * the pose and changes one field, while lerp and tweenAt give in-between poses from frame numbers.
 * toMatrix and toColorTransform round a pose through toTwips, toFixed16 and toAlpha256. Each of
 * those throws BuildError through roundChecked when a value is not finite or too large.
 * matrixScaleX, matrixScaleY and alphaOf turn rounded values back into plain factors.
 */
#include "assets/builder/pose.h"

#include <cmath>
#include <numbers>

#include "assets/builder/error.h"

namespace builder {

namespace {

double radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

double mix(double a, double b, double t) { return a + (b - a) * t; }

// NaN, infinities and magnitudes above `limit` throw before the cast, so the int32 conversion
// cannot overflow; lround rounds halves away from zero, e.g. -2.5 becomes -3.
std::int32_t roundChecked(double v, double limit, const char* what) {
  if (!std::isfinite(v) || std::fabs(v) > limit) {
    throw BuildError(std::string("value out of range for ") + what + ": " + std::to_string(v));
  }
  return static_cast<std::int32_t>(std::lround(v));
}

}  // namespace

Pose Pose::moved(double nx, double ny) const {
  Pose p = *this;
  p.x = nx;
  p.y = ny;
  return p;
}

Pose Pose::scaled(double sx, double sy) const {
  Pose p = *this;
  p.scaleX = sx;
  p.scaleY = sy;
  return p;
}

Pose Pose::rotated(double degrees) const {
  Pose p = *this;
  p.rotation = degrees;
  return p;
}

Pose Pose::leaning(double degrees) const {
  Pose p = *this;
  p.lean = degrees;
  return p;
}

Pose Pose::withAlpha(double a) const {
  Pose p = *this;
  p.alpha = a;
  return p;
}

// Angles are mixed as plain numbers, so a rotation from 350 to 10 turns 340 degrees back rather
// than 20 forward.
Pose lerp(const Pose& from, const Pose& to, double t) {
  return Pose{.x = mix(from.x, to.x, t),
              .y = mix(from.y, to.y, t),
              .scaleX = mix(from.scaleX, to.scaleX, t),
              .scaleY = mix(from.scaleY, to.scaleY, t),
              .rotation = mix(from.rotation, to.rotation, t),
              .lean = mix(from.lean, to.lean, t),
              .alpha = mix(from.alpha, to.alpha, t)};
}

// Frames on or before fromFrame, and an empty or reversed span, give `from`; frames on or after
// toFrame give `to`. Example: from frame 1 to frame 9, frame 5 gets t = 4 / 8 = 0.5.
Pose tweenAt(const Pose& from, int fromFrame, const Pose& to, int toFrame, int frame) {
  if (frame <= fromFrame || toFrame <= fromFrame) {
    return from;
  }
  if (frame >= toFrame) {
    return to;
  }
  return lerp(from, to, static_cast<double>(frame - fromFrame) / (toFrame - fromFrame));
}

// Pixels to twentieths: 10.5 px becomes 210 twips; the 1e8 limit keeps the result inside int32.
swf::Twips toTwips(double pixels) { return roundChecked(pixels * 20.0, 1.0e8, "twips"); }

// Example: 1.5 becomes a raw value of 98304.
swf::Fixed16 toFixed16(double value) {
  return swf::Fixed16{roundChecked(value * 65536.0, 2147483647.0, "a 16.16 factor")};
}

std::int16_t toAlpha256(double alpha) {
  return static_cast<std::int16_t>(roundChecked(alpha * 256.0, 32767.0, "alpha"));
}

swf::Matrix toMatrix(const Pose& pose) {
  // Rotation turns both axes; the lean turns the y axis alone.
  const double ky = radians(pose.rotation);
  const double kx = radians(pose.rotation + pose.lean);
  // With rotation 90 and scale 1, a and d round to 0, b to 65536 and c to -65536, so both pairs
  // are written; an unturned, unscaled pose writes neither.
  const swf::Fixed16 a = toFixed16(pose.scaleX * std::cos(ky));
  const swf::Fixed16 b = toFixed16(pose.scaleX * std::sin(ky));
  const swf::Fixed16 c = toFixed16(-pose.scaleY * std::sin(kx));
  const swf::Fixed16 d = toFixed16(pose.scaleY * std::cos(kx));
  swf::Matrix m;
  if (a.raw != 65536 || d.raw != 65536) {
    m.scale = std::pair{a, d};
  }
  if (b.raw != 0 || c.raw != 0) {
    m.rotate = std::pair{b, c};
  }
  m.translateX = toTwips(pose.x);
  m.translateY = toTwips(pose.y);
  return m;
}

std::optional<swf::ColorTransform> toColorTransform(const Pose& pose) {
  // Alpha 1 rounds to 256, the identity multiplier, so no transform is written; alpha 0.5 gives
  // 128.
  const std::int16_t a = toAlpha256(pose.alpha);
  if (a == 256) {
    return std::nullopt;
  }
  swf::ColorTransform cx;
  cx.mult = swf::ColorTransform::Terms{256, 256, 256, a};
  return cx;
}

swf::ColorTransform opaqueTransform() {
  swf::ColorTransform cx;
  cx.mult = swf::ColorTransform::Terms{256, 256, 256, 256};
  return cx;
}

double matrixScaleX(const swf::Matrix& m) { return m.scale ? m.scale->first.value() : 1.0; }

double matrixScaleY(const swf::Matrix& m) { return m.scale ? m.scale->second.value() : 1.0; }

// No transform reads as 1; the multiplier counts in 256ths and an added term in 255ths, so a
// multiplier of 128 reads 0.5.
double alphaOf(const std::optional<swf::ColorTransform>& cx) {
  double a = 1.0;
  if (cx && cx->mult) {
    a = cx->mult->a / 256.0;
  }
  if (cx && cx->add) {
    a += cx->add->a / 255.0;
  }
  return a;
}

}  // namespace builder
