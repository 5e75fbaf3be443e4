// Files made to turn few bytes into many decoded records, or to declare
// counts their bytes cannot hold: made byte by byte, since the writer would
// have to hold in memory what the reader is to refuse. Small ones seed the
// fuzzers; large ones are what scripts/measure_crafted_movies.sh plays and
// dumps.
#pragma once

#include <cstddef>
#include <string>

#include "swf/types.h"

namespace crafted {

// `count` sprites, each declaring 65,535 frames and holding none.
swf::Bytes emptyFrameSprites(std::size_t count);

// `count` tags of an unknown code and no body.
swf::Bytes unknownTags(std::size_t count);

// A static text, placed, of `records` text records of 255 glyph entries
// each, the entries' fields taking no bits.
swf::Bytes zeroBitText(std::size_t records);

// A shape, placed, of `edges` straight edges of 10 bits each.
swf::Bytes tenBitEdges(std::size_t edges);

// One scene and label table of `count` scenes and `count` labels, each
// with a name of its own.
swf::Bytes scenesAndLabels(std::size_t count);

// Writes `file` to `path`; its size in bytes. Throws std::runtime_error.
std::size_t saveFile(const std::string& path, const swf::Bytes& file);

}  // namespace crafted
