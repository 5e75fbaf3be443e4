/*
 * Keeps each object's members in a name-ordered map of read, write and invoke functions. The
 * declare overloads wrap a reference to a member variable in such functions. get, set, call and
 * fillNamedField look a name up and use whichever function that name has.
 */
#include "player/object.h"

namespace player {

void Object::addMember(std::string name, Member member) {
  // Assigning through the index replaces an earlier member of the same name outright, its kind
  // included.
  members_[std::move(name)] = std::move(member);
}

void Object::declare(std::string name, Number& field) {
  Member m;
  m.read = [&field] { return Value(field); };
  m.write = [&field](const Value& v) { field = v.toNumber(); };
  addMember(std::move(name), std::move(m));
}

void Object::declare(std::string name, String& field) {
  Member m;
  m.read = [&field] { return Value(field); };
  m.write = [&field](const Value& v) { field = v.toStringValue(); };
  addMember(std::move(name), std::move(m));
}

void Object::declare(std::string name, Value& field) {
  Member m;
  m.read = [&field] { return field; };
  m.write = [&field](const Value& v) { field = v; };
  addMember(std::move(name), std::move(m));
}

Value Object::get(std::string_view name) const {
  auto it = members_.find(name);
  // A method or an unknown name reads as undefined instead of throwing, unlike set and call.
  if (it == members_.end() || !it->second.read) {
    return {};
  }
  return it->second.read();
}

void Object::set(std::string_view name, const Value& value) {
  auto it = members_.find(name);
  if (it == members_.end() || !it->second.write) {
    throw ScriptError("ReferenceError: Error #1056: Cannot create property " + std::string(name) +
                      " on " + describe() + ".");
  }
  it->second.write(value);
}

Value Object::call(std::string_view name) {
  auto it = members_.find(name);
  if (it == members_.end() || !it->second.invoke) {
    throw ScriptError("TypeError: Error #1006: " + std::string(name) + " is not a function.");
  }
  return it->second.invoke();
}

bool Object::hasMember(std::string_view name) const { return members_.contains(name); }

bool Object::fillNamedField(std::string_view name, const std::shared_ptr<Object>& child) {
  auto it = members_.find(name);
  // Only object fields qualify: a Number, String or Value field that shares the child's name is
  // left alone, and false is returned.
  if (it == members_.end() || !it->second.isObjectField) {
    return false;
  }
  it->second.write(Value(child));
  return true;
}

}  // namespace player
