// Containers keep their children by depth: one child a depth, ascending,
// and a child at a higher depth draws above (and is hit before) one at a
// lower depth. Children are found by index (bottom first) or by name.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "player/display_object.h"

namespace player {

class DisplayObjectContainer : public InteractiveObject {
 public:
  [[nodiscard]] int numChildren() const { return static_cast<int>(children_.size()); }
  // Bottom first; null when out of range.
  [[nodiscard]] Ref<DisplayObject> getChildAt(int index) const;
  // The lowest child of that instance name, or null; the name may be made at
  // run time ("llave" + 3).
  [[nodiscard]] Ref<DisplayObject> getChildByName(std::string_view name) const;
  // Declared members first, then children by name.
  [[nodiscard]] Value get(std::string_view name) const override;

  // Player internals: the children in depth order.
  [[nodiscard]] const std::vector<std::shared_ptr<DisplayObject>>& children() const {
    return children_;
  }
  [[nodiscard]] std::shared_ptr<DisplayObject> childAtDepth(std::int32_t depth) const;
  // Puts `child` at `depth` (its node's depth is set), replacing what stood
  // there; returns the replaced child, if any.
  std::shared_ptr<DisplayObject> placeChild(std::shared_ptr<DisplayObject> child,
                                            std::int32_t depth);
  std::shared_ptr<DisplayObject> removeChildAtDepth(std::int32_t depth);

 protected:
  explicit DisplayObjectContainer(DisplayKind kind = DisplayKind::Container)
      : InteractiveObject(kind) {}

 private:
  std::vector<std::shared_ptr<DisplayObject>> children_;  // by ascending depth
};

class Sprite : public DisplayObjectContainer {
 public:
  Sprite() = default;

 protected:
  explicit Sprite(DisplayKind kind) : DisplayObjectContainer(kind) {}
};

}  // namespace player
