// Movies that ask much of the drawing of one frame while each of their
// parts stays within the player's limits, and pictures that ask much of
// libjpeg: what scripts/measure_crafted_movies.sh plays against the frame's
// budget and the pictures' limits.
#pragma once

#include <cstddef>
#include <cstdint>

#include "swf/types.h"

namespace crafted {

// `count` pictures of `side` x `side` pixels declared (each JPEG holds a
// small picture only), each filling a square of the stage at once.
swf::Movie manyPictures(int count, std::uint32_t side);

// A progressive JPEG of `scans` scans declaring `side` x `side` pixels,
// filling a square of the stage.
swf::Movie progressivePicture(std::uint32_t side, int scans);

// A shape of `edges` edges placed `placements` times.
swf::Movie placedShape(std::size_t edges, int placements);

// A static text repeating, `repeats` times, the one glyph of a font, a
// glyph of `edges` edges.
swf::Movie repeatedGlyph(std::size_t edges, std::size_t repeats);

// A shape of `edges` edges drawn with a line `widthTwips` wide.
swf::Movie wideLine(std::size_t edges, std::uint16_t widthTwips);

// `depth` squares, each a mask over all those above it.
swf::Movie nestedMasks(int depth);

// A single-line text field holding `characters` characters, or as HTML,
// about as many bytes of links of one character each.
swf::Movie longLine(std::size_t characters, bool html = false);

}  // namespace crafted
