/*
 * Finds what lies under a stage point by walking the display tree from the top, carrying each
 * level's world matrix down and mapping the point into a leaf's local space through that matrix's
 * inverse. Children are tried front to back, so the first hit is the topmost; masks are checked
 * before the children they cover. targetFor then climbs from the hit to the nearest mouse-enabled
 * interactive holder.
 */
#include "player/hit_test.h"

#include "player/display_object_container.h"
#include "player/geometry.h"
#include "player/internal_state.h"
#include "player/shape.h"
#include "player/simple_button.h"
#include "player/text_field.h"

namespace player {

std::optional<std::pair<double, double>> localPoint(const DisplayObject& object, double x,
                                                    double y) {
  Affine world;
  // Each holder's matrix is composed on the left, so world ends as the root's matrix after every
  // holder's, after the object's own.
  for (const DisplayObject* o = &object; o != nullptr; o = internal::node(*o).holder()) {
    world = concat(internal::node(*o).matrix, world);
  }
  const auto inverse = invert(world);
  if (!inverse) {
    return std::nullopt;
  }
  std::pair<double, double> local;
  apply(*inverse, x, y, local.first, local.second);
  return local;
}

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

DisplayObject* HitTester::topmostAt(DisplayObject& top, double x, double y) {
  // A default Affine stands as the parent's world of the top object.
  return hitObject(top, Affine{}, x, y);
}

DisplayObject* HitTester::hitObject(DisplayObject& object, const Affine& parentWorld, double x,
                                    double y) {
  // A hidden object hides its whole subtree from the pointer.
  if (!object.visible()) {
    return nullptr;
  }
  const Affine world = concat(parentWorld, internal::node(object).matrix);
  if (object.kind() == DisplayKind::Button) {
    // A button is tested through its hit-state picture under the button's own world matrix, but
    // the button itself is returned, never a part of that picture.
    const auto& hit = static_cast<SimpleButton&>(object).statePicture(SimpleButton::State::HitTest);
    if (hit && hitObject(*hit, world, x, y) != nullptr) {
      return &object;
    }
    return nullptr;
  }
  if (object.isContainer()) {
    return hitChildren(static_cast<DisplayObjectContainer&>(object).children(), world, x, y);
  }
  double lx = 0, ly = 0;
  if (!localPoint(world, x, y, lx, ly)) {
    return nullptr;
  }
  bool hit = false;
  switch (object.kind()) {
    case DisplayKind::Shape: {
      const auto* def = static_cast<Shape&>(object).definition();
      // The bounds first: most shapes are far from the pointer.
      hit = def != nullptr && rectContains(def->bounds, lx, ly) &&
            fillContains(outlines_.of(*def), lx, ly);
      break;
    }
    case DisplayKind::TextField: {
      const auto* def = static_cast<TextField&>(object).definition();
      hit = def != nullptr && rectContains(def->bounds, lx, ly);
      break;
    }
    case DisplayKind::StaticText: {
      const auto* def = static_cast<StaticText&>(object).definition();
      hit = def != nullptr && rectContains(def->bounds, lx, ly);
      break;
    }
    default:
      break;
  }
  return hit ? &object : nullptr;
}

DisplayObject* HitTester::hitChildren(const std::vector<std::shared_ptr<DisplayObject>>& children,
                                      const Affine& world, double x, double y) {
  // The last child is drawn on top, so it is tried first.
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    DisplayObject& child = **it;
    if (internal::node(child).clipDepth != 0) {
      continue;  // a mask is never hit itself
    }
    // Masks below this child whose range covers it must hold the point too.
    bool masked = false;
    for (auto m = std::next(it); m != children.rend() && !masked; ++m) {
      const auto& mn = internal::node(**m);
      // Only masks earlier in the list are looked at; one whose clip depth reaches the child's
      // depth covers it, so a mask clipping up to depth 5 covers a child at depth 4, which is
      // skipped when the point falls outside the mask.
      if (mn.clipDepth != 0 && mn.clipDepth >= internal::node(child).depth &&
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
  for (DisplayObject* o = hit; o != nullptr; o = internal::node(*o).holder()) {
    if (o->kind() == DisplayKind::Shape || o->kind() == DisplayKind::StaticText) {
      continue;  // never a target
    }
    auto* interactive = static_cast<InteractiveObject*>(o);
    if (interactive->mouseEnabled()) {
      return interactive;
    }
  }
  return nullptr;
}

}  // namespace player
