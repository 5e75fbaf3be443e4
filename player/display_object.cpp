/*
 * Gives every display object its common behaviour on top of its DisplayNode. Position setters
 * round to the twip and mark the object as moved by script. Tree queries climb through holder(),
 * which is the parent, or else the button that owns a picture. Event paths, enterFrame
 * registration and error reports go through the node's context when one is set.
 */
#include "player/display_object.h"

#include <cmath>
#include <iostream>

#include "player/context.h"
#include "player/display_object_container.h"
#include "player/internal_state.h"
#include "player/stage.h"

namespace player {

namespace {

// Positions are kept to the twip, as the movie stores them.
Number toTwip(Number v) { return std::round(v * 20.0) / 20.0; }

}  // namespace

// A button's picture has no parent, so the climb continues through its owner button.
DisplayObject* DisplayNode::holder() const {
  if (parent != nullptr) {
    return parent;
  }
  return owner;
}

DisplayObject::~DisplayObject() = default;

void DisplayObject::setX(Number value) {
  // NaN leaves the old position and the script flag as they were.
  if (std::isnan(value)) {
    return;
  }
  // 10.03 becomes 200.6 twips, rounds to 201, and is stored as 10.05.
  node_.matrix.tx = toTwip(value);
  node_.transformedByScript = true;
}

void DisplayObject::setY(Number value) {
  if (std::isnan(value)) {
    return;
  }
  node_.matrix.ty = toTwip(value);
  node_.transformedByScript = true;
}

Ref<DisplayObjectContainer> DisplayObject::parent() const {
  if (node_.parent == nullptr) {
    return nullptr;
  }
  return {std::static_pointer_cast<DisplayObjectContainer>(node_.parent->shared_from_this())};
}

Ref<DisplayObject> DisplayObject::root() const {
  const DisplayObject* top = this;
  const DisplayObject* belowTop = this;
  // The climb records the object just below the top, in case the top turns out to be the stage.
  while (DisplayObject* up = internal::node(*top).holder()) {
    belowTop = top;
    top = up;
  }
  // For clip → main timeline → stage, the root is the main timeline, the stage's direct child. A
  // tree off the stage returns its own top.
  if (dynamic_cast<const Stage*>(top) != nullptr) {
    if (top == this) {
      // Only the stage itself has nothing below it to return.
      return nullptr;  // the stage has no root of its own here
    }
    top = belowTop;
  }
  return {
      std::static_pointer_cast<DisplayObject>(const_cast<DisplayObject*>(top)->shared_from_this())};
}

Ref<Stage> DisplayObject::stage() const {
  const DisplayObject* top = this;
  while (DisplayObject* up = internal::node(*top).holder()) {
    top = up;
  }
  // If the top is not a stage, the object's tree is detached, so the result is null.
  const auto* stage = dynamic_cast<const Stage*>(top);
  if (stage == nullptr) {
    return nullptr;
  }
  return {std::static_pointer_cast<Stage>(const_cast<Stage*>(stage)->shared_from_this())};
}

Ref<LoaderInfo> DisplayObject::loaderInfo() const {
  if (node_.context == nullptr) {
    return nullptr;
  }
  return node_.context->loaderInfo();
}

std::string DisplayObject::describe() const { return "[object DisplayObject]"; }

std::vector<std::shared_ptr<EventDispatcher>> DisplayObject::propagationPath() const {
  std::vector<std::shared_ptr<EventDispatcher>> path;
  // The path starts at the holder and runs nearest first. dispatchEvent walks it reversed for
  // capture and forward for bubbling. A button's picture gets the button in its path.
  for (DisplayObject* up = node_.holder(); up != nullptr; up = internal::node(*up).holder()) {
    path.push_back(std::static_pointer_cast<EventDispatcher>(up->shared_from_this()));
  }
  return path;
}

void DisplayObject::listenerAdded(std::string_view type) {
  // Only enterFrame listeners are registered with the context; an object without a context is left
  // out of its list.
  if (type == Event::ENTER_FRAME && node_.context != nullptr) {
    node_.context->addEnterFrameListener(*this);
  }
}

void DisplayObject::reportCaught(const std::exception& error) const {
  if (node_.context != nullptr) {
    node_.context->reportCaught(error);
  } else {
    // With no context, the base class writes the message to standard error.
    EventDispatcher::reportCaught(error);
  }
}

}  // namespace player
