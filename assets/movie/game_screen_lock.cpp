// The lock drawing, the lock `lock_assembly` cut out of it over its grey back, and the
// pin `lock_pin`.
#include "assets/builder/pictures.h"
#include "assets/movie/game_screen_parts.h"
#include "assets/movie/ids.h"

namespace movie::game_screen {

namespace {

namespace ld = lock_drawing;
using builder::ShapeBuilder;

// The lock picture's edges in its own units (one unit a drawing pixel, the lock clip's
// origin at 0), and the drawing's point at that origin.
constexpr double kLeft = (ld::kLockLeft - ld::kLockStageX) / ld::kScaleX;
constexpr double kRight = (ld::kLockRight - ld::kLockStageX) / ld::kScaleX;
constexpr double kTop = (ld::kLockTop - ld::kLockStageY) / ld::kScaleY;
constexpr double kBottom = 0;

constexpr double lockX(double u) { return u - ld::kLockU; }
constexpr double lockY(double v) { return v - ld::kLockV; }

// The lock picture: the drawing around the keyway, minus the pins' chambers where the
// pins may sink; the chambers filled with the springs' coils moved down by whole turns;
// the keyway filled with the empty stretch of it beyond the key's tip, drawn wider.
swf::DefineShape lockPicture() {
  const double bandLeft = lockX(ld::kKeywayLeft);
  const double bandTop = lockY(ld::kKeywayTop), bandBottom = lockY(ld::kKeywayBottom);
  const double chamberTop = lockY(ld::kPinTopV - 0.5);
  const double chamberBottom = lockY(ld::kChamberOpenBottom);
  const double chamberWidth = 2 * ld::kChamberHalfWidth;

  ShapeBuilder shape;
  shape.fill(pictureFill(ids::kLockDrawing, ld::kLockU, ld::kLockV))
      .polygon({{kLeft, kTop},
                {kRight, kTop},
                {kRight, bandTop},
                {bandLeft, bandTop},
                {bandLeft, bandBottom},
                {kRight, bandBottom},
                {kRight, kBottom},
                {kLeft, kBottom}});
  for (int i = 0; i < 5; ++i) {
    shape.rectHole(lockX(ld::pinU(i)) - ld::kChamberHalfWidth, chamberTop, chamberWidth,
                   chamberBottom - chamberTop);
  }
  shape.fill(pictureFill(ids::kLockDrawing, ld::kLockU, ld::kLockV - ld::kSpringShift));
  for (int i = 0; i < 5; ++i) {
    shape.rect(lockX(ld::pinU(i)) - ld::kChamberHalfWidth, chamberTop, chamberWidth,
               chamberBottom - chamberTop);
  }
  const double stretch = (kRight - bandLeft) / (ld::kEmptyKeywayRight - ld::kEmptyKeywayLeft);
  shape
      .fill(pictureFill(ids::kLockDrawing, ld::kEmptyKeywayLeft - bandLeft / stretch, ld::kLockV,
                        stretch))
      .rect(bandLeft, bandTop, kRight - bandLeft, bandBottom - bandTop);
  return shape.build(kLockPicture);
}

}  // namespace

void addLockDrawing(MovieBuilder& movie) {
  movie.define(builder::loadPicture(ids::kLockDrawing, movie.asset("art/lock_drawing.jpg"),
                                    movie.asset("art/lock_drawing_alpha.png"))
                   .tag);
}

void addLock(MovieBuilder& movie) {
  movie.define(ShapeBuilder()
                   .fill({0xd0, 0xcd, 0xc6, 255})
                   .line(1, {0xd1, 0xcc, 0xc6, 255})
                   .rect(-49, -136.8, 106, 108)
                   .build(kLockWall));
  movie.define(lockPicture());
  movie.define(
      ShapeBuilder().fill({0, 0, 0, 166}).rect(-31.75, -79.2, 84, 36.95).build(kLockShade));
  builder::Timeline& lock = movie.defineSprite(kLock, 1);
  lock.place(1, 1, kLockWall);
  lock.place(1, 2, kLockPicture, builder::Pose{}.scaled(ld::kScaleX, ld::kScaleY));
  lock.place(1, 3, kLockShade);

  ShapeBuilder pin;
  pin.fill(pictureFill(ids::kLockDrawing, ld::pinU(ld::kCutPin), ld::kPinTipV));
  traceOutline(pin, ld::roundCorners(ld::pinOutline(), ld::kPinCornerRadius, ld::kPinTopRadius));
  movie.define(pin.build(kPinShape));
  movie.defineSprite(kPin, 1).place(1, 1, kPinShape);
}

}  // namespace movie::game_screen
