// A made-up frame as busy as the game screen: a full-stage picture, vector
// pieces with gradients and lines, buttons with labels, text, picture
// pieces with an alpha plane, and a mask.
#pragma once

#include <memory>

#include "player/draw_list.h"

namespace render::bench {

class BusyFrame {
 public:
  BusyFrame();
  ~BusyFrame();
  BusyFrame(const BusyFrame&) = delete;
  BusyFrame& operator=(const BusyFrame&) = delete;
  [[nodiscard]] const player::DrawList& list() const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace render::bench
