/*
 * Places the movie's stage in the window's drawable pixels: fitStage gives the largest centred
 * rectangle keeping the aspect, openingScale sizes the first window from the usable screen, and
 * toStage maps a drawable point back to stage pixels through a fit.
 */
#include "app/stage_fit.h"

#include <algorithm>
#include <cmath>

namespace app {

StageFit fitStage(player::StageSize stage, int drawableWidth, int drawableHeight) {
  if (drawableWidth <= 0 || drawableHeight <= 0 || !(stage.width > 0 && stage.height > 0)) {
    return {};
  }
  // A 550 x 400 stage in 1280 x 720 gets min(2.33, 1.8) = 1.8, so 990 x 720 at x = 145, y = 0.
  const double scale =
      std::min(double(drawableWidth) / stage.width, double(drawableHeight) / stage.height);
  StageFit fit;
  fit.scale = scale;
  fit.width = std::min(drawableWidth, static_cast<int>(std::lround(stage.width * scale)));
  fit.height = std::min(drawableHeight, static_cast<int>(std::lround(stage.height * scale)));
  fit.x = (drawableWidth - fit.width) / 2;
  fit.y = (drawableHeight - fit.height) / 2;
  return fit;
}

double openingScale(player::StageSize stage, int usableWidth, int usableHeight) {
  if (!(stage.width > 0 && stage.height > 0)) {
    return 1;
  }
  const double fit = std::min(double(usableWidth) / stage.width,
                              double(usableHeight - kDecorationAllowance) / stage.height);
  if (fit < 1) {
    return std::max(fit, 0.25);  // a tiny screen still gets a usable window
  }
  // Rounds down to a quarter step: a fit of 2.6 gives floor(10.4) / 4 = 2.5.
  return std::floor(fit * 4) / 4;
}

StagePoint toStage(const StageFit& fit, player::StageSize stage, double drawableX,
                   double drawableY) {
  if (fit.scale <= 0) {
    return {-1, -1};
  }
  // Left of or above the fitted rectangle a point is off the stage already.
  const auto along = [&fit](double at, int origin, int length, double side) {
    const double point = (at - origin) / fit.scale;
    // Past the right or bottom edge the result is at least just beyond the stage's side, so a
    // rounded fit width cannot bring it back on; a point exactly on the edge keeps its plain
    // value.
    return at > origin + length ? std::max(point, std::nextafter(side, INFINITY)) : point;
  };
  return {along(drawableX, fit.x, fit.width, stage.width),
          along(drawableY, fit.y, fit.height, stage.height)};
}

}  // namespace app
