#include "app/stage_fit.h"

#include <algorithm>
#include <cmath>

namespace app {

StageFit fitStage(int drawableWidth, int drawableHeight) {
  if (drawableWidth <= 0 || drawableHeight <= 0) {
    return {};
  }
  const double scale =
      std::min(double(drawableWidth) / kStageWidth, double(drawableHeight) / kStageHeight);
  StageFit fit;
  fit.scale = scale;
  fit.width = std::min(drawableWidth, static_cast<int>(std::lround(kStageWidth * scale)));
  fit.height = std::min(drawableHeight, static_cast<int>(std::lround(kStageHeight * scale)));
  fit.x = (drawableWidth - fit.width) / 2;
  fit.y = (drawableHeight - fit.height) / 2;
  return fit;
}

double openingScale(int usableWidth, int usableHeight) {
  const double fit = std::min(double(usableWidth) / kStageWidth,
                              double(usableHeight - kDecorationAllowance) / kStageHeight);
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
