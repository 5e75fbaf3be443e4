#include "player/event_dispatcher.h"

#include <algorithm>
#include <iostream>

#include "player/script_error.h"

namespace player {

void EventDispatcher::addListener(Listener listener) {
  for (const auto& l : listeners_) {
    if (l.type == listener.type && l.useCapture == listener.useCapture &&
        l.key->same(*listener.key)) {
      return;  // the same listener is added once
    }
  }
  std::string type = listener.type;
  listeners_.push_back(std::move(listener));
  listenerAdded(type);
}

void EventDispatcher::removeListener(std::string_view type, const Key& key, bool useCapture) {
  std::erase_if(listeners_, [&](const Listener& l) {
    return l.type == type && l.useCapture == useCapture && l.key->same(key);
  });
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
  return std::any_of(listeners_.begin(), listeners_.end(),
                     [&](const Listener& l) { return l.type == type; });
}

void EventDispatcher::reportCaught(const std::exception& error) const {
  if (isOutOfMemory(error)) {
    throw;  // called inside the handler: what it caught goes on
  }
  const bool platformError = dynamic_cast<const ScriptError*>(&error) != nullptr;
  std::cerr << (platformError ? "SCRIPT: " : "FAULT: ") << error.what() << '\n';
}

void EventDispatcher::notifyListeners(Event& event, bool capturePhase) {
  // The listeners as they stand when the event arrives: one added or removed
  // by a listener takes effect from the next event on.
  std::vector<Listener> snapshot;
  for (const auto& l : listeners_) {
    if (l.type == event.type() && l.useCapture == capturePhase) {
      snapshot.push_back(l);
    }
  }
  for (const auto& l : snapshot) {
    std::shared_ptr<Object> keepAlive;
    if (l.ownerTracked) {
      keepAlive = l.owner.lock();
      if (!keepAlive) {
        continue;  // the listening object is gone
      }
    }
    try {
      l.call(event);
    } catch (const std::exception& e) {
      reportCaught(e);
    }
  }
}

bool EventDispatcher::dispatchEvent(Event& event) {
  // Held for the whole dispatch: a listener may take objects off the display.
  const auto self = weak_from_this().lock();
  const std::vector<std::shared_ptr<EventDispatcher>> path = propagationPath();
  // Capture: from the top down to the target's parent.
  for (auto it = path.rbegin(); it != path.rend() && !event.propagationStopped(); ++it) {
    event.setRouting(this, it->get(), EventPhase::Capturing);
    (*it)->notifyListeners(event, true);
  }
  if (!event.propagationStopped()) {
    event.setRouting(this, this, EventPhase::AtTarget);
    notifyListeners(event, false);
  }
  if (event.bubbles()) {
    for (const auto& d : path) {
      if (event.propagationStopped()) {
        break;
      }
      event.setRouting(this, d.get(), EventPhase::Bubbling);
      d->notifyListeners(event, false);
    }
  }
  return true;
}

}  // namespace player
