// The one error the movie builder raises: a movie source that cannot be
// built (an unknown character, a clash of depths, a bad picture or sound).
#pragma once

#include <stdexcept>
#include <string>

namespace builder {

class BuildError : public std::runtime_error {
 public:
  explicit BuildError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace builder
