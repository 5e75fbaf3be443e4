// The game's value types: Number (a double that fields start as NaN),
// String (text or null), and Value, the untyped slot (undefined, null, a
// number, a text or an object), with the language's conversions.
#pragma once

#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "player/ref.h"

namespace player {

class Object;

using Number = double;
inline constexpr Number NaN = std::numeric_limits<double>::quiet_NaN();

// A Number as the game's language writes it: whole numbers as their digits
// alone ("0", "12", "-3"), "NaN", "Infinity", "-Infinity", and otherwise the
// shortest decimal that reads back the same ("0.5").
std::string toString(Number n);

// Text, or null (a String field starts null). Joining with + writes null as
// "null" and a Number by toString: String("llave") + 3 is "llave3".
class String {
 public:
  String() = default;                                   // null
  String(const char* text) : text_(text) {}             // NOLINT(google-explicit-constructor)
  String(std::string text) : text_(std::move(text)) {}  // NOLINT
  [[nodiscard]] bool isNull() const { return !text_; }
  // The text; "null" when null.
  [[nodiscard]] std::string toString() const { return text_ ? *text_ : "null"; }
  bool operator==(const String&) const = default;

  friend String operator+(const String& a, const String& b) {
    return {a.toString() + b.toString()};
  }
  friend String operator+(const String& a, Number b) {
    return {a.toString() + player::toString(b)};
  }
  friend String operator+(Number a, const String& b) {
    return {player::toString(a) + b.toString()};
  }

 private:
  std::optional<std::string> text_;
};

struct Undefined {
  bool operator==(const Undefined&) const = default;
};
struct Null {
  bool operator==(const Null&) const = default;
};

// The untyped slot. Starts undefined. What `get` finds on an object by name
// comes back as a Value.
class Value {
 public:
  Value() = default;
  Value(Undefined) {}                           // NOLINT(google-explicit-constructor)
  Value(Null) : v_(Null{}) {}                   // NOLINT
  Value(Number n) : v_(n) {}                    // NOLINT
  Value(int n) : v_(static_cast<Number>(n)) {}  // NOLINT
  Value(const char* s) : v_(std::string(s)) {}  // NOLINT
  Value(std::string s) : v_(std::move(s)) {}    // NOLINT
  Value(const String& s);                       // NOLINT: null stays null
  Value(std::shared_ptr<Object> o);             // NOLINT: null pointer gives null
  template <class T>
  requires std::is_base_of_v<Object, T> Value(const Ref<T>& o)
      : Value(std::shared_ptr<Object>(o.shared())) {}  // NOLINT

  [[nodiscard]] bool isUndefined() const { return std::holds_alternative<Undefined>(v_); }
  [[nodiscard]] bool isNull() const { return std::holds_alternative<Null>(v_); }
  [[nodiscard]] bool isNumber() const { return std::holds_alternative<Number>(v_); }
  [[nodiscard]] bool isString() const { return std::holds_alternative<std::string>(v_); }
  [[nodiscard]] bool isObject() const {
    return std::holds_alternative<std::shared_ptr<Object>>(v_);
  }

  // undefined -> NaN, null -> 0, a text -> its number (NaN if none), an
  // object -> NaN.
  [[nodiscard]] Number toNumber() const;
  // "undefined", "null", toString(Number), the text; an object gives
  // "[object ...]".
  [[nodiscard]] std::string toString() const;
  // A String: null for undefined and null, else the text of toString().
  [[nodiscard]] String toStringValue() const;
  // The object held, or nullptr.
  [[nodiscard]] std::shared_ptr<Object> object() const;

  // The object held as a T: null when undefined or null; throws ScriptError
  // (type coercion) when the value is something else.
  template <class T>
  [[nodiscard]] Ref<T> as() const;

  // A member of the object held, by name (see Object::get); throws
  // NullReferenceError when the value holds no object.
  [[nodiscard]] Value get(std::string_view name) const;
  void set(std::string_view name, const Value& value) const;
  // Called for its effect as often as for its result.
  // NOLINTNEXTLINE(modernize-use-nodiscard)
  Value call(std::string_view name) const;

  // The language's +: if either side is a text, the two texts joined;
  // otherwise the sum of the numbers.
  friend Value operator+(const Value& a, const Value& b);
  // Strict equality (===): same kind and same value; objects by identity.
  bool operator==(const Value& other) const;

 private:
  std::variant<Undefined, Null, Number, std::string, std::shared_ptr<Object>> v_;
};

}  // namespace player
