// Where the movie's stage sits in the window, and how large the window
// opens.
#pragma once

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

// A point of the drawable (pixels) in stage pixels, for a stage of `stage`
// pixels fitted as `fit`. A point in the bars around the stage comes out off
// the stage, past the edge it lies beyond, even where the stage's size
// rounded to whole pixels would bring it back on: it reaches no object,
// while a text selection under way follows it. The stage's edges belong to
// it. When nothing fits, a point off the stage.
struct StagePoint {
  double x = 0, y = 0;
};
StagePoint toStage(const StageFit& fit, player::StageSize stage, double drawableX,
                   double drawableY);

}  // namespace app
