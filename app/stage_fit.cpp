#include "app/stage_fit.h"

#include <algorithm>
#include <cmath>

namespace app {

StageFit fitStage(player::StageSize stage, int drawableWidth, int drawableHeight) {
  if (drawableWidth <= 0 || drawableHeight <= 0 || !(stage.width > 0 && stage.height > 0)) {
    return {};
  }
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
  return std::floor(fit * 4) / 4;
}

std::optional<StagePoint> toStage(const StageFit& fit, double drawableX, double drawableY) {
  const bool inside = drawableX >= fit.x && drawableX <= fit.x + fit.width && drawableY >= fit.y &&
                      drawableY <= fit.y + fit.height;
  if (fit.scale <= 0 || !inside) {
    return std::nullopt;
  }
  return StagePoint{(drawableX - fit.x) / fit.scale, (drawableY - fit.y) / fit.scale};
}

}  // namespace app
