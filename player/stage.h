// The stage: the top of the display list; it holds the movie's root.
#pragma once

#include "player/display_object_container.h"

namespace player {

class Stage : public DisplayObjectContainer {
 public:
  Stage(double width, double height, double frameRate)
      : width_(width), height_(height), frameRate_(frameRate) {}
  [[nodiscard]] double stageWidth() const { return width_; }
  [[nodiscard]] double stageHeight() const { return height_; }
  [[nodiscard]] double frameRate() const { return frameRate_; }
  [[nodiscard]] std::string describe() const override { return "[object Stage]"; }

 private:
  double width_, height_, frameRate_;
};

}  // namespace player
