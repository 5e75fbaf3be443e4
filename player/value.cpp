/*
 * Conversions and operators of Value, and the Number-to-text rule. Each conversion branches on the
 * variant's alternative. get, set and call first pass through requireObject, which turns a value
 * holding no object into the script error the game raises, and only then hand over to Object.
 */
#include "player/value.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "player/object.h"

namespace player {

std::string toString(Number n) {
  if (std::isnan(n)) {
    return "NaN";
  }
  if (std::isinf(n)) {
    return n > 0 ? "Infinity" : "-Infinity";
  }
  if (n == 0) {
    return "0";  // also -0
  }
  // Whole numbers below 1e21 print as plain digits with no fraction, so 12.0 gives "12";
  // fractional or larger ones take the shortest form.
  if (std::trunc(n) == n && std::fabs(n) < 1e21) {
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, n, std::chars_format::fixed, 0);
    return {buf, res.ptr};
  }
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, n);  // shortest round trip
  return {buf, res.ptr};
}

Value::Value(const String& s) {
  if (s.isNull()) {
    v_ = Null{};
  } else {
    v_ = s.toString();
  }
}

Value::Value(std::shared_ptr<Object> o) {
  if (o) {
    v_ = std::move(o);
  } else {
    v_ = Null{};
  }
}

namespace {

Number parseNumber(const std::string& text) {
  std::size_t b = 0, e = text.size();
  while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) {
    ++b;
  }
  while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) {
    --e;
  }
  // Empty or all-space text converts to 0, not NaN.
  if (b == e) {
    return 0;
  }
  std::string trimmed = text.substr(b, e - b);
  char* end = nullptr;
  double v = std::strtod(trimmed.c_str(), &end);
  // The whole trimmed text must be read as a number: "12px" leaves "px" unread and gives NaN,
  // while " 12 " gives 12.
  if (end != trimmed.c_str() + trimmed.size()) {
    return NaN;
  }
  return v;
}

}  // namespace

Number Value::toNumber() const {
  if (isUndefined()) {
    return NaN;
  }
  if (isNull()) {
    return 0;
  }
  if (const auto* n = std::get_if<Number>(&v_)) {
    return *n;
  }
  if (const auto* s = std::get_if<std::string>(&v_)) {
    return parseNumber(*s);
  }
  return NaN;
}

std::string Value::toString() const {
  if (isUndefined()) {
    return "undefined";
  }
  if (isNull()) {
    return "null";
  }
  if (const auto* n = std::get_if<Number>(&v_)) {
    return player::toString(*n);
  }
  if (const auto* s = std::get_if<std::string>(&v_)) {
    return *s;
  }
  return std::get<std::shared_ptr<Object>>(v_)->describe();
}

String Value::toStringValue() const {
  if (isUndefined() || isNull()) {
    return {};
  }
  return {toString()};
}

std::shared_ptr<Object> Value::object() const {
  if (const auto* o = std::get_if<std::shared_ptr<Object>>(&v_)) {
    return *o;
  }
  return nullptr;
}

namespace {

Object& requireObject(const Value& v) {
  auto o = v.object();
  if (!o) {
    if (v.isUndefined() || v.isNull()) {
      throw NullReferenceError();
    }
    // A number or text: Value(3).get("x") throws "TypeError: Error #1010: 3 has no properties."
    throw ScriptError("TypeError: Error #1010: " + v.toString() + " has no properties.");
  }
  return *o;
}

}  // namespace

Value Value::get(std::string_view name) const { return requireObject(*this).get(name); }

void Value::set(std::string_view name, const Value& value) const {
  requireObject(*this).set(name, value);
}

Value Value::call(std::string_view name) const { return requireObject(*this).call(name); }

Value operator+(const Value& a, const Value& b) {
  // An object on either side also joins as text, through describe(). Otherwise undefined counts as
  // NaN and null as 0, so null + 1 is 1 and undefined + 1 is NaN.
  if (a.isString() || b.isString() || a.isObject() || b.isObject()) {
    return {a.toString() + b.toString()};
  }
  return {a.toNumber() + b.toNumber()};
}

// Compares the variants: numbers by double ==, so a Value holding NaN never equals itself, and
// objects by pointer.
bool Value::operator==(const Value& other) const { return v_ == other.v_; }

}  // namespace player
