#include "player/hit_test.h"

#include "player/display_object_container.h"
#include "player/geometry.h"
#include "player/shape.h"
#include "player/simple_button.h"
#include "player/text_field.h"

namespace player {

namespace {

bool localPoint(const Affine& world, double x, double y, double& lx, double& ly) {
  const auto inverse = invert(world);
  if (!inverse) {
    return false;
  }
  apply(*inverse, x, y, lx, ly);
  return true;
}

}  // namespace

bool HitTester::shapeContains(const swf::DefineShape& shape, double x, double y) {
  auto it = paths_.find(&shape);
  if (it == paths_.end()) {
    it = paths_.emplace(&shape, buildShapePaths(shape)).first;
  }
  return fillContains(it->second, x, y);
}

DisplayObject* HitTester::topmostAt(DisplayObject& top, double x, double y) {
  return hitObject(top, Affine{}, x, y);
}

DisplayObject* HitTester::hitObject(DisplayObject& object, const Affine& parentWorld, double x,
                                    double y) {
  if (!object.visible()) {
    return nullptr;
  }
  const Affine world = concat(parentWorld, object.node().matrix);
  if (auto* button = dynamic_cast<SimpleButton*>(&object)) {
    const auto& hit = button->statePicture(SimpleButton::State::HitTest);
    if (hit && hitObject(*hit, world, x, y) != nullptr) {
      return button;
    }
    return nullptr;
  }
  if (auto* container = dynamic_cast<DisplayObjectContainer*>(&object)) {
    return hitChildren(container->children(), world, x, y);
  }
  double lx = 0, ly = 0;
  if (!localPoint(world, x, y, lx, ly)) {
    return nullptr;
  }
  if (auto* shape = dynamic_cast<Shape*>(&object)) {
    return shape->definition() != nullptr && shapeContains(*shape->definition(), lx, ly) ? &object
                                                                                         : nullptr;
  }
  if (auto* field = dynamic_cast<TextField*>(&object)) {
    return field->definition() != nullptr && rectContains(field->definition()->bounds, lx, ly)
               ? &object
               : nullptr;
  }
  if (auto* text = dynamic_cast<StaticText*>(&object)) {
    return text->definition() != nullptr && rectContains(text->definition()->bounds, lx, ly)
               ? &object
               : nullptr;
  }
  return nullptr;
}

DisplayObject* HitTester::hitChildren(const std::vector<std::shared_ptr<DisplayObject>>& children,
                                      const Affine& world, double x, double y) {
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    DisplayObject& child = **it;
    if (child.node().clipDepth != 0) {
      continue;  // a mask is never hit itself
    }
    // Masks below this child whose range covers it must hold the point too.
    bool masked = false;
    for (auto m = std::next(it); m != children.rend() && !masked; ++m) {
      const auto& mn = (*m)->node();
      if (mn.clipDepth != 0 && mn.clipDepth >= child.node().depth &&
          hitObject(**m, world, x, y) == nullptr) {
        masked = true;
      }
    }
    if (masked) {
      continue;
    }
    if (DisplayObject* hit = hitObject(child, world, x, y)) {
      return hit;
    }
  }
  return nullptr;
}

InteractiveObject* HitTester::targetFor(DisplayObject* hit) {
  for (DisplayObject* o = hit; o != nullptr; o = o->node().holder()) {
    auto* interactive = dynamic_cast<InteractiveObject*>(o);
    if (interactive != nullptr && interactive->mouseEnabled()) {
      return interactive;
    }
  }
  return nullptr;
}

}  // namespace player
