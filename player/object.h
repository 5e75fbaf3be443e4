// Object: the base of everything the game's code touches, with a small
// table of members reachable by name at run time. A timeline class declares
// its fields and methods in its constructor; the player fills the fields
// named after placed children, and clip scripts reach the main timeline's
// members by name through `root` (root()->get("posicion")).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "player/ref.h"
#include "player/script_error.h"
#include "player/value.h"

namespace player {

class Object : public std::enable_shared_from_this<Object> {
 public:
  Object() = default;
  virtual ~Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // The declared field of that name, or undefined when there is none (a
  // method is reached with call()). Containers also find their children by
  // instance name.
  [[nodiscard]] virtual Value get(std::string_view name) const;
  // Writes a declared field, converting as the field's type asks (Number:
  // toNumber; String: the text or null; an object field: a checked cast).
  // Throws ScriptError for an undeclared name, a method, or an object of the
  // wrong class.
  void set(std::string_view name, const Value& value);
  // Calls a declared method that takes no argument. Throws ScriptError when
  // there is no such method.
  Value call(std::string_view name);
  [[nodiscard]] bool hasMember(std::string_view name) const;

  // For the player: stores a placed child in the field of its instance name.
  // Returns false when no object field has that name; throws ScriptError when
  // the child is not of the field's class.
  bool fillNamedField(std::string_view name, const std::shared_ptr<Object>& child);

  // "[object ClassName]"-style text for messages.
  [[nodiscard]] virtual std::string describe() const { return "[object Object]"; }

 protected:
  // Field and method declarations, made in the constructor of the class
  // that owns them. The reference must live as long as the object (a member).
  void declare(std::string name, Number& field);
  void declare(std::string name, String& field);
  void declare(std::string name, Value& field);
  template <class T>
  void declare(std::string name, Ref<T>& field);
  // A method with no argument (crearnivel), callable by name.
  template <class Self, class R>
  void declareMethod(std::string name, R (Self::*method)());

 private:
  struct Member {
    bool isObjectField = false;
    std::function<Value()> read;              // fields
    std::function<void(const Value&)> write;  // fields
    std::function<Value()> invoke;            // methods
  };
  void addMember(std::string name, Member member);
  std::map<std::string, Member, std::less<>> members_;
};

// ---- templates ------------------------------------------------------------------

template <class T>
Ref<T> Value::as() const {
  if (isUndefined() || isNull()) {
    return nullptr;
  }
  auto held = object();
  auto cast = std::dynamic_pointer_cast<T>(held);
  if (!cast) {
    throw ScriptError("TypeError: Error #1034: Type Coercion failed: cannot convert " + toString() +
                      ".");
  }
  return Ref<T>(std::move(cast));
}

template <class T>
void Object::declare(std::string name, Ref<T>& field) {
  Member m;
  m.isObjectField = true;
  m.read = [&field] { return Value(std::shared_ptr<Object>(field.shared())); };
  m.write = [&field](const Value& v) { field = v.as<T>(); };
  addMember(std::move(name), std::move(m));
}

template <class Self, class R>
void Object::declareMethod(std::string name, R (Self::*method)()) {
  static_assert(std::is_base_of_v<Object, Self>);
  auto* self = static_cast<Self*>(this);
  Member m;
  m.invoke = [self, method]() -> Value {
    if constexpr (std::is_void_v<R>) {
      (self->*method)();
      return {};
    } else {
      return Value((self->*method)());
    }
  };
  addMember(std::move(name), std::move(m));
}

}  // namespace player
