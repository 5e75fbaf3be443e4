// Which object a point of the stage falls on: shapes on their filled
// outline, texts on their rectangle, buttons on their hit picture; a mask
// lets through only the points inside it. The topmost object wins.
#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "player/display_object.h"
#include "player/draw_list.h"
#include "player/outlines.h"

namespace player {

// Stage pixels (x, y) in `object`'s local pixels; none when its transform
// collapses the plane.
std::optional<std::pair<double, double>> localPoint(const DisplayObject& object, double x,
                                                    double y);

class HitTester {
 public:
  explicit HitTester(Outlines& outlines) : outlines_(outlines) {}

  // The topmost object hit at stage pixels (x, y) under `top` (the stage):
  // a shape, a text, or a button as a whole; null when none.
  DisplayObject* topmostAt(DisplayObject& top, double x, double y);
  // The object that takes the pointer's events for a hit: the hit object if
  // it is interactive, else the nearest interactive object holding it.
  static InteractiveObject* targetFor(DisplayObject* hit);

 private:
  DisplayObject* hitObject(DisplayObject& object, const Affine& parentWorld, double x, double y);
  DisplayObject* hitChildren(const std::vector<std::shared_ptr<DisplayObject>>& children,
                             const Affine& world, double x, double y);

  Outlines& outlines_;
};

}  // namespace player
