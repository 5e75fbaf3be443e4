// Where the movie's stage sits in the window, and how large the window
// opens.
#pragma once

#include <optional>

#include "player/stage.h"

namespace app {

// The stage's rectangle in the window's drawable pixels: as large as fits,
// aspect kept, centred, with bars on the two sides or above and below.
struct StageFit {
  double scale = 0;  // drawable pixels per stage pixel; 0 when nothing fits
  int x = 0, y = 0;  // top left corner of the stage
  int width = 0, height = 0;
  bool operator==(const StageFit&) const = default;
};

StageFit fitStage(player::StageSize stage, int drawableWidth, int drawableHeight);

// The scale the window opens at, in screen units (points), for a screen
// area free for windows of the given size: the largest scale in steps of a
// quarter that fits with room for a title bar, so at least 2 where 2 fits;
// on a screen too small for the stage at scale 1, the exact fit.
double openingScale(player::StageSize stage, int usableWidth, int usableHeight);

// Room kept for the window manager's title bar and frame.
inline constexpr int kDecorationAllowance = 48;

// A point of the drawable (pixels) in stage pixels; none in the bars around
// the stage (the stage's edges belong to it).
struct StagePoint {
  double x = 0, y = 0;
};
std::optional<StagePoint> toStage(const StageFit& fit, double drawableX, double drawableY);

}  // namespace app
