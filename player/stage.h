// The stage: the top of the display list; it holds the movie's root.
#pragma once

#include "player/display_object_container.h"
#include "swf/types.h"

namespace player {

// The stage's size in pixels.
struct StageSize {
  double width = 0, height = 0;
  bool operator==(const StageSize&) const = default;
};

// The stage a movie asks for: its header's frame size.
StageSize stageSizeOf(const swf::Header& header);

class Stage : public DisplayObjectContainer {
 public:
  Stage(StageSize size, double frameRate)
      : width_(size.width), height_(size.height), frameRate_(frameRate) {}
  [[nodiscard]] double stageWidth() const { return width_; }
  [[nodiscard]] double stageHeight() const { return height_; }
  [[nodiscard]] double frameRate() const { return frameRate_; }
  [[nodiscard]] std::string describe() const override { return "[object Stage]"; }

 private:
  double width_, height_, frameRate_;
};

}  // namespace player
