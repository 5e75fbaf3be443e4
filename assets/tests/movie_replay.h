// Reading the built movie back for tests: the file, and the display list
// that each frame of a timeline holds, replayed from its tags.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "swf/types.h"

namespace movie_test {

struct Shown {
  std::uint16_t id = 0;
  swf::Matrix matrix;
  std::optional<swf::ColorTransform> color;
  std::string name;
  std::optional<std::uint16_t> clipDepth;

  [[nodiscard]] double x() const { return matrix.translateX / 20.0; }
  [[nodiscard]] double y() const { return matrix.translateY / 20.0; }
  [[nodiscard]] double scaleX() const;
  [[nodiscard]] double scaleY() const;
  [[nodiscard]] double alpha() const;  // the stored multiplier, in 256ths / 256
};

using DisplayList = std::map<std::uint16_t, Shown>;

// The tags of each frame (ShowFrame excluded), frame 1 first.
std::vector<std::vector<const swf::Tag*>> framesOf(const std::vector<swf::Tag>& tags);

// The display list after each frame, frame 1 first.
std::vector<DisplayList> replay(const std::vector<swf::Tag>& tags);

struct BuiltMovie {
  swf::Bytes file;
  swf::Movie movie;
  std::vector<DisplayList> root;  // root frames
  [[nodiscard]] const DisplayList& frame(int n) const {
    return root.at(static_cast<std::size_t>(n - 1));
  }
  [[nodiscard]] const swf::DefineSprite& sprite(std::uint16_t id) const;
  [[nodiscard]] const swf::DefineShape& shape(std::uint16_t id) const;
  // The root frame (1-based) whose tags define `id`, or 0.
  [[nodiscard]] int definedOnFrame(std::uint16_t id) const;
};

// The movie the build wrote, read once.
const BuiltMovie& builtMovie();

}  // namespace movie_test
