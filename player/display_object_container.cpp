/*
 * Keeps children in a vector sorted by ascending depth, one child per depth. Depth lookup,
 * placement and removal use lower_bound on that order. Index and name lookups scan bottom first.
 * placeChild and removeChildAtDepth keep each child's node depth and parent in step with the
 * vector.
 */
#include "player/display_object_container.h"

#include <algorithm>

#include "player/internal_state.h"

namespace player {

namespace {

// Comparator in lower_bound's element-before-value form, so the search lands on the first child
// whose depth is at or above the one asked for.
auto depthLess = [](const std::shared_ptr<DisplayObject>& child, std::int32_t depth) {
  return internal::node(*child).depth < depth;
};

}  // namespace

Ref<DisplayObject> DisplayObjectContainer::getChildAt(int index) const {
  // With 3 children, index 3 or -1 gives null.
  if (index < 0 || index >= numChildren()) {
    return nullptr;
  }
  return {children_[static_cast<std::size_t>(index)]};
}

Ref<DisplayObject> DisplayObjectContainer::getChildByName(std::string_view name) const {
  // The scan runs bottom first, so with two children of one name the lower one wins.
  for (const auto& c : children_) {
    if (c->name() == name) {
      return {c};
    }
  }
  return nullptr;
}

Value DisplayObjectContainer::get(std::string_view name) const {
  // A declared member shadows a child of the same name; with neither found, an empty Value is
  // returned.
  if (hasMember(name)) {
    return Object::get(name);
  }
  if (auto child = getChildByName(name)) {
    return {child};
  }
  return {};
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::childAtDepth(std::int32_t depth) const {
  auto it = std::lower_bound(children_.begin(), children_.end(), depth, depthLess);
  // lower_bound only gives the first depth at or above; the result is a hit only on an exact
  // match.
  if (it != children_.end() && internal::node(**it).depth == depth) {
    return *it;
  }
  return nullptr;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::placeChild(
    std::shared_ptr<DisplayObject> child, std::int32_t depth) {
  std::shared_ptr<DisplayObject> replaced;
  // With children at depths 1, 3 and 5, depth 4 lands on 5 and is inserted before it, giving 1, 3,
  // 4, 5. Depth 3 lands on the child already there, which is replaced.
  auto it = std::lower_bound(children_.begin(), children_.end(), depth, depthLess);
  internal::node(*child).depth = depth;
  internal::node(*child).parent = this;
  if (it != children_.end() && internal::node(**it).depth == depth) {
    replaced = std::move(*it);
    // The replaced child is detached so its holder climb no longer reaches this container; the
    // caller gets it back.
    internal::node(*replaced).parent = nullptr;
    *it = std::move(child);
  } else {
    children_.insert(it, std::move(child));
  }
  return replaced;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChildAtDepth(std::int32_t depth) {
  auto it = std::lower_bound(children_.begin(), children_.end(), depth, depthLess);
  // A depth with no child leaves the list unchanged and returns null.
  if (it == children_.end() || internal::node(**it).depth != depth) {
    return nullptr;
  }
  auto removed = std::move(*it);
  children_.erase(it);
  internal::node(*removed).parent = nullptr;
  return removed;
}

}  // namespace player
