// Shape and glyph outlines, built once per character and per glyph and
// kept while the movie is: every frame draws them and every pointer move
// may hit-test them, and the edge records never change.
#pragma once

#include <unordered_map>

#include "player/shape_paths.h"

namespace player {

class Outlines {
 public:
  const ShapePaths& of(const swf::DefineShape& shape);
  const GlyphOutlines& of(const swf::DefineFont3& font);

 private:
  std::unordered_map<const swf::DefineShape*, ShapePaths> shapes_;
  std::unordered_map<const swf::DefineFont3*, GlyphOutlines> fonts_;
};

}  // namespace player
