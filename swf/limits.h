// How much one movie file may ask of the reader, in one place. Each limit is
// far beyond what real movies need (our own movie uses a small fraction of
// every one) and keeps the reading of a crafted file within a few hundred
// megabytes, whatever its bytes declare.
//
// A file past a limit is refused with ParseError, before the memory it asks
// for is taken.
#pragma once

#include <cstddef>

namespace swf::limits {

// A movie file, in bytes: larger files are refused before they are read,
// by the player and by swfdump alike.
inline constexpr std::size_t kFileBytes = std::size_t{64} << 20;

// Memory the records decoded from one movie may take (tags, shape records,
// styles, text records and their glyph entries, glyphs, kerning pairs,
// scenes, labels, button records, named ids, ...), each counted at its size
// as it is read. A few bits of the file may decode into a record of tens of
// bytes; this budget keeps that within a bound the file's size does not set.
inline constexpr std::size_t kDecodedBytes = std::size_t{64} << 20;

// Records of one shape or glyph (edges and style changes alike).
inline constexpr std::size_t kShapeRecords = 1'000'000;

}  // namespace swf::limits
