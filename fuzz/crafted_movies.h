// Movies made to ask too much of the player: sprite trees that multiply,
// rings of sprites, shapes of very many edges, pictures that declare a huge
// size. Small ones seed the player's fuzzer; large ones are what
// scripts/measure_crafted_movies.sh plays and dumps.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "swf/types.h"

namespace crafted {

// A movie of one frame on a 320 x 480 stage holding `tags`.
swf::Movie oneFrame(std::vector<swf::Tag> tags);

// A placement of character `id` at `depth`, where it was defined.
swf::PlaceObject placing(std::uint16_t depth, std::uint16_t id);

// A sprite placing `child` at depths 1 to `copies`.
swf::DefineSprite spritePlacing(std::uint16_t id, std::uint16_t child, int copies);

// `levels` sprites, each placing the next `copies` times; the last places a
// small square. The main timeline places the first.
swf::Movie multiplyingSprites(int levels, int copies);

// `count` sprites, each placing the next, the last placing the first.
swf::Movie spriteRing(int count);

// One DefineShape3 of `edges` straight edges going round a square, placed
// on the main timeline.
swf::Movie shapeOfEdges(std::size_t edges);

// Shapes of `edgesEach` edges until the file holds at least `bytes` bytes;
// none of them placed.
swf::Movie manyShapes(std::size_t bytes, std::size_t edgesEach);

// A picture whose JPEG declares `width` x `height` pixels (its data holds
// a small picture only), filling a rectangle on the stage.
swf::Movie declaredPicture(std::uint32_t width, std::uint32_t height);

// A movie of the given header version, with one square on the stage.
swf::Movie ofVersion(std::uint8_t version);

// A static text and a text field whose font is not in the movie.
swf::Movie textWithoutFont();

// Two sounds started on frame 1: `mp3` (MP3 frames) as it is, and the same
// with its frames damaged.
swf::Movie sounds(const swf::Bytes& mp3);

// Writes the movie to `path`; its size in bytes. Throws std::runtime_error.
std::size_t save(const std::string& path, const swf::Movie& movie);

}  // namespace crafted
