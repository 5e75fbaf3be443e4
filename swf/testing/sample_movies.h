// Movies and tags made with the writer's types, shared by the tests, the
// benchmark and the fuzzer's seed corpus.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "swf/types.h"

namespace swf::samples {

struct NamedTag {
  std::string name;
  Tag tag;
};

// Test parameters print as their names.
inline void PrintTo(const NamedTag& t, std::ostream* os) { *os << t.name; }

// At least one tag of every record type the reader decodes, each in the
// variants that take different paths through the format (versions, optional
// fields, extended counts, long headers), plus tags kept undecoded.
std::vector<NamedTag> everyKindOfTag();

// A small but complete movie: header, attributes, metadata, background,
// scene and label data, characters, a sprite, frames, code and bindings.
Movie smallMovie();

// A movie about the size of the game's: `frames` root frames of moving
// placements, a few dozen shapes, texts and a font, and `mediaBytes` of
// bitmap and sound data.
Movie syntheticMovie(int frames = 300, std::size_t mediaBytes = std::size_t{300} * 1024);

// A square glyph of the given size in font units, drawn with fill 1.
Shape squareGlyph(Twips size);

}  // namespace swf::samples
