/*
 * Writes files that stress the reader straight as bytes: each builder emits raw tags into a
 * BitWriter, and fileOf splices them after the header of a written one-frame movie, before its
 * optional placement, ShowFrame and End, then rewrites the file length. beginTag returns the
 * offset that endTag takes with the tag's code.
 */
#include "fuzz/crafted_reader_movies.h"

#include <fstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "swf/basic_records.h"
#include "swf/bit_writer.h"
#include "swf/tag_codes.h"
#include "swf/tag_list.h"
#include "swf/writer.h"

namespace crafted {

namespace {

constexpr std::uint16_t kUnknownCode = 1000;

std::uint16_t code(swf::TagCode tag) { return static_cast<std::uint16_t>(tag); }

// A 320 x 480 movie of one frame: `definitions` (whole tags, as bytes),
// then the main timeline: character `placed` at depth 1 (0: none),
// ShowFrame and End.
swf::Bytes fileOf(const swf::Bytes& definitions, std::uint16_t placed) {
  swf::Movie movie;
  movie.header.frameSize = {0, 6400, 0, 9600};
  movie.header.frameRate = swf::Fixed8{24 * 256};
  movie.header.frameCount = 1;
  // A movie with no tags writes as its header and a 2-byte End; dropping the End gives the offset
  // where tags begin.
  const std::size_t headerBytes = swf::writeMovie(movie).size() - 2;  // without End
  if (placed != 0) {
    swf::PlaceObject p;
    p.depth = 1;
    p.characterId = placed;
    movie.tags.push_back({p});
  }
  movie.tags.push_back({swf::ShowFrame{}});
  swf::Bytes file = swf::writeMovie(movie);
  // The definitions go ahead of the placement, so it finds its character defined.
  file.insert(file.begin() + static_cast<std::ptrdiff_t>(headerBytes), definitions.begin(),
              definitions.end());
  const auto length = static_cast<std::uint32_t>(file.size());
  // The file length sits in bytes 4 to 7, little endian: 0x01020304 is written 04 03 02 01.
  for (std::size_t i = 0; i < 4; ++i) {
    file[4 + i] = static_cast<std::uint8_t>(length >> (8 * i));
  }
  return file;
}

// Starts a character's tag with its id and bounds; endTag finishes it.
std::size_t beginCharacter(swf::BitWriter& out, std::uint16_t id, const swf::Rect& bounds) {
  const std::size_t at = swf::beginTag(out);
  out.u16(id);
  swf::writeRect(out, bounds);
  return at;
}

}  // namespace

swf::Bytes emptyFrameSprites(std::size_t count) {
  swf::BitWriter out;
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t at = swf::beginTag(out);
    // Ids run 1 to 65535 and then repeat: sprite index 65535 gets id 1 again.
    out.u16(static_cast<std::uint16_t>(1 + i % 0xFFFF));
    out.u16(0xFFFF);
    out.u16(0);  // End of the sprite's tags
    swf::endTag(out, at, code(swf::TagCode::DefineSprite));
  }
  return fileOf(out.take(), 1);
}

swf::Bytes unknownTags(std::size_t count) {
  swf::BitWriter out;
  for (std::size_t i = 0; i < count; ++i) {
    // Code 1000 shifted past the 6 length bits, length 0: each tag is these two bytes; 64,000 fits
    // in 16 bits.
    out.u16(static_cast<std::uint16_t>(kUnknownCode << 6));
  }
  return fileOf(out.take(), 0);
}

swf::Bytes zeroBitText(std::size_t records) {
  constexpr std::uint16_t kTextId = 3;
  swf::BitWriter out;
  const std::size_t at = beginCharacter(out, kTextId, {0, 2000, 0, 400});
  swf::writeMatrix(out, {});
  out.u8(0);  // glyph index bits
  out.u8(0);  // advance bits
  for (std::size_t i = 0; i < records; ++i) {
    out.u8(0x80);  // a text record, nothing but its glyphs
    // Two bytes a record: 31,000 records declare 7,905,000 glyph entries, none taking a bit. A
    // zero byte ends the records.
    out.u8(255);
  }
  out.u8(0);
  swf::endTag(out, at, code(swf::TagCode::DefineText));
  return fileOf(out.take(), kTextId);
}

swf::Bytes tenBitEdges(std::size_t edges) {
  constexpr std::uint16_t kShapeId = 2;
  swf::BitWriter out;
  const std::size_t at = beginCharacter(out, kShapeId, {0, 2000, 0, 2000});
  out.u8(1);  // one fill: solid, red
  out.u8(0);
  swf::writeRgb(out, {200, 40, 40, 255});
  out.u8(0);  // no lines
  out.ub(1, 4);
  out.ub(0, 4);
  out.ub(0b000101, 6);  // style change: move to, fill 1
  out.ub(12, 5);
  // 1000 fits a 12-bit signed field, whose range is -2048 to 2047.
  out.sb(1000, 12);
  out.sb(1000, 12);
  out.ub(1, 1);
  for (std::size_t i = 0; i < edges; ++i) {
    out.ub(0b11000000, 8);  // straight, 2 bits a delta, along x
    // Steps alternate +1 and -1 along x, so the pen moves back and forth; 8 + 2 bits make each
    // edge 10 bits, so kNearCap * 8 / 10 edges fill about kNearCap bytes.
    out.sb(i % 2 == 0 ? 1 : -1, 2);
  }
  // Six zero bits end the shape records; align pads to a whole byte.
  out.ub(0, 6);
  out.align();
  swf::endTag(out, at, code(swf::TagCode::DefineShape));
  return fileOf(out.take(), kShapeId);
}

swf::Bytes scenesAndLabels(std::size_t count) {
  swf::BitWriter out;
  const std::size_t at = swf::beginTag(out);
  for (const char* prefix : {"s", "l"}) {
    out.encodedU32(static_cast<std::uint32_t>(count));
    for (std::size_t i = 0; i < count; ++i) {
      // Each entry holds a zero number and a name unique within its table: s0, s1, ... then l0,
      // l1, ...
      out.encodedU32(0);
      out.string(prefix + std::to_string(i));
    }
  }
  swf::endTag(out, at, code(swf::TagCode::DefineSceneAndFrameLabelData));
  return fileOf(out.take(), 0);
}

std::size_t saveFile(const std::string& path, const swf::Bytes& file) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  if (!out) {
    throw std::runtime_error("cannot write " + path);
  }
  return file.size();
}

}  // namespace crafted
