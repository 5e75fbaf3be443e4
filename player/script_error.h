// The platform's error: what a script or listener raises where the game's
// language would throw. The player catches it around every frame script,
// listener and class constructor, reports it to the host as the game's
// script error and goes on; what the script had already done stays done.
// Any other exception caught there is reported apart, as a fault of ours,
// save running out of memory, which goes on to the shell.
#pragma once

#include <exception>
#include <new>
#include <stdexcept>
#include <string>

namespace player {

class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Use of a field or value that holds no object.
class NullReferenceError : public ScriptError {
 public:
  NullReferenceError()
      : ScriptError(
            "TypeError: Error #1009: Cannot access a property or method of a null object "
            "reference.") {}
};

// Out of memory (std::bad_alloc, or std::length_error for a size too large
// to hold) is neither the game's error nor a fault of ours: the player lets
// it go on, and its shell ends the run saying what it was doing.
inline bool isOutOfMemory(const std::exception& error) {
  return dynamic_cast<const std::bad_alloc*>(&error) != nullptr ||
         dynamic_cast<const std::length_error*>(&error) != nullptr;
}

}  // namespace player
