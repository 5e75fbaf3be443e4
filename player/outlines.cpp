/*
 * Caches outlines by the address of the shape or font record and builds them on the first request.
 * The records must therefore stay in place for as long as the cache is used.
 */
#include "player/outlines.h"

namespace player {

const ShapePaths& Outlines::of(const swf::DefineShape& shape) {
  auto it = shapes_.find(&shape);
  if (it == shapes_.end()) {
    it = shapes_.emplace(&shape, buildShapePaths(shape)).first;
  }
  return it->second;
}

const GlyphOutlines& Outlines::of(const swf::DefineFont3& font) {
  auto it = fonts_.find(&font);
  if (it == fonts_.end()) {
    GlyphOutlines glyphs;
    glyphs.reserve(font.glyphs.size());
    for (const swf::Shape& glyph : font.glyphs) {
      glyphs.push_back(buildShapePaths(glyph));
    }
    it = fonts_.emplace(&font, std::move(glyphs)).first;
  }
  return it->second;
}

}  // namespace player
