// Ref<T>: a field or variable that holds an object or null. Using it while
// null (->, *) throws the player's NullReferenceError, which ends the
// current script or listener the way the game expects.
#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

#include "player/script_error.h"

namespace player {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT(google-explicit-constructor): null like the language's
  Ref(std::shared_ptr<T> object) : object_(std::move(object)) {}  // NOLINT
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
      : object_(other.shared()) {}  // NOLINT: upcast

  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!object_) {
      throw NullReferenceError();
    }
    return *object_;
  }
  explicit operator bool() const { return object_ != nullptr; }
  [[nodiscard]] bool isNull() const { return object_ == nullptr; }
  [[nodiscard]] T* get() const { return object_.get(); }
  [[nodiscard]] const std::shared_ptr<T>& shared() const { return object_; }

  template <class U>
  bool operator==(const Ref<U>& other) const {
    return object_.get() == other.get();
  }
  bool operator==(std::nullptr_t) const { return object_ == nullptr; }

 private:
  std::shared_ptr<T> object_;
};

// A new object held by a Ref (the game creates its arrays this way).
template <class T, class... Args>
Ref<T> makeRef(Args&&... args) {
  return Ref<T>(std::make_shared<T>(std::forward<Args>(args)...));
}

// A checked downcast: null when `from` is null or not a T.
template <class T, class U>
Ref<T> refCast(const Ref<U>& from) {
  return Ref<T>(std::dynamic_pointer_cast<T>(from.shared()));
}

}  // namespace player
