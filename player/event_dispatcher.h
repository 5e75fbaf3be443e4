// EventDispatcher: listeners by event type. A listener is a method of an
// object: two references to one method of one object, with the same type and
// capture flag, are one listener; adding it again changes nothing, removing
// it with the same three removes it.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "player/event.h"
#include "player/object.h"

namespace player {

class EventDispatcher : public Object {
 public:
  // `method` is called on `object` with the event, as an E (Event or
  // MouseEvent); its result, if any, is dropped. Capture listeners hear the
  // event on its way down to its target, the others at the target and on the
  // way back up (for events that bubble).
  template <class T, class E, class R>
  void addEventListener(std::string_view type, T* object, R (T::*method)(E&),
                        bool useCapture = false);
  template <class T, class E, class R>
  void removeEventListener(std::string_view type, T* object, R (T::*method)(E&),
                           bool useCapture = false);
  [[nodiscard]] bool hasEventListener(std::string_view type) const;

  // Sends the event through its phases: for a display object, capture from
  // the stage down, the target, then bubbling up when the event bubbles.
  // Each object's listeners are those it had when the event reached it.
  // Whatever a listener throws is reported (the platform's errors as the
  // game's script errors, anything else as a fault of ours) and the others
  // still run.
  bool dispatchEvent(Event& event);

  // For the player: runs this object's listeners for one phase.
  void notifyListeners(Event& event, bool capturePhase);

 protected:
  // The chain of ancestors, nearest first (display objects override).
  [[nodiscard]] virtual std::vector<std::shared_ptr<EventDispatcher>> propagationPath() const {
    return {};
  }
  // Told when a listener of that type is added (the frame event needs it).
  virtual void listenerAdded(std::string_view type) { (void)type; }
  // Where what a listener threw goes (display objects tell their player);
  // running out of memory is thrown on. Called inside the handler.
  virtual void reportCaught(const std::exception& error) const;

 private:
  // What makes two listeners the same: the object and the method.
  struct Key {
    virtual ~Key() = default;
    [[nodiscard]] virtual bool same(const Key& other) const = 0;
  };
  template <class T, class M>
  struct MethodKey final : Key {
    MethodKey(const T* o, M m) : object(o), method(m) {}
    const T* object;
    M method;
    [[nodiscard]] bool same(const Key& other) const override {
      const auto* o = dynamic_cast<const MethodKey*>(&other);
      return o != nullptr && o->object == object && o->method == method;
    }
  };
  struct Listener {
    std::string type;
    bool useCapture = false;
    std::shared_ptr<const Key> key;
    std::weak_ptr<Object> owner;  // expired: the listening object is gone
    bool ownerTracked = false;
    std::function<void(Event&)> call;
  };
  void addListener(Listener listener);
  void removeListener(std::string_view type, const Key& key, bool useCapture);

  std::vector<Listener> listeners_;
};

// ---- templates ------------------------------------------------------------------

template <class T, class E, class R>
void EventDispatcher::addEventListener(std::string_view type, T* object, R (T::*method)(E&),
                                       bool useCapture) {
  static_assert(std::is_base_of_v<Object, T>, "a listener is a method of an Object");
  static_assert(std::is_base_of_v<Event, std::remove_const_t<E>>);
  if (object == nullptr) {
    throw NullReferenceError();
  }
  Listener l;
  l.type = std::string(type);
  l.useCapture = useCapture;
  l.key = std::make_shared<MethodKey<T, R (T::*)(E&)>>(object, method);
  l.owner = object->weak_from_this();
  l.ownerTracked = !l.owner.expired();
  l.call = [object, method](Event& event) {
    auto* typed = dynamic_cast<std::remove_const_t<E>*>(&event);
    if (typed == nullptr) {
      throw ScriptError(
          "TypeError: Error #1034: Type Coercion failed: the listener takes "
          "another kind of event.");
    }
    (object->*method)(*typed);
  };
  addListener(std::move(l));
}

template <class T, class E, class R>
void EventDispatcher::removeEventListener(std::string_view type, T* object, R (T::*method)(E&),
                                          bool useCapture) {
  removeListener(type, MethodKey<T, R (T::*)(E&)>(object, method), useCapture);
}

}  // namespace player
