/*
 * Reads and writes the header in front of each tag body: a 16-bit word holding the code in its top
 * 10 bits and a 6-bit length, followed by a 32-bit length when those 6 bits are all ones. walkTags
 * hands each body to a callback through a reader bounded to that body, while countTags only skips
 * over bodies. beginTag and endTag are called as a pair around the writing of a body.
 */
#include "swf/tag_list.h"

#include <string>

#include "swf/reader.h"
#include "swf/tag_codes.h"
#include "swf/writer.h"

namespace swf {

namespace {

// A 6-bit length of all ones means the real length follows as a u32. The same value also masks the
// short length out of the header word.
constexpr std::uint16_t kLongLength = 0x3F;
constexpr std::uint16_t kMaxCode = 0x3FF;

}  // namespace

void walkTags(BitReader& in, const std::function<void(const TagHeader&, BitReader&)>& onTag) {
  for (;;) {
    if (in.atEnd()) {
      in.fail("missing End tag");
    }
    TagHeader header;
    header.offset = in.offset();
    const std::uint16_t codeAndLength = in.u16();
    // For example, the word 0x0443 gives code 17 (0x0443 >> 6) and length 3 (0x0443 & 0x3F).
    header.code = static_cast<std::uint16_t>(codeAndLength >> 6);
    header.length = codeAndLength & kLongLength;
    if (header.length == kLongLength) {
      header.length = in.u32();
    }
    if (header.length > in.remaining()) {
      throw ParseError("body of " + std::to_string(header.length) + " bytes runs past the end (" +
                           std::to_string(in.remaining()) + " bytes left)",
                       header.code, header.offset);
    }
    BitReader body = in.slice(header.length, header.code);
    onTag(header, body);
    if (header.code == static_cast<std::uint16_t>(TagCode::End)) {
      break;
    }
  }
  in.expectEnd("the End tag");
}

std::size_t countTags(BitReader in) {
  std::size_t count = 0;
  while (in.remaining() >= 2) {
    const std::uint16_t codeAndLength = in.u16();
    std::size_t length = codeAndLength & kLongLength;
    if (length == kLongLength) {
      if (in.remaining() < 4) {
        break;
      }
      length = in.u32();
    }
    if (codeAndLength >> 6 == static_cast<std::uint16_t>(TagCode::End) || length > in.remaining()) {
      break;
    }
    in.slice(length);
    ++count;
  }
  return count;
}

namespace {

constexpr std::size_t kLongHeader = 6;

std::uint16_t codeField(std::uint16_t code) {
  if (code > kMaxCode) {
    throw WriteError("tag code " + std::to_string(code) + " does not fit 10 bits");
  }
  return static_cast<std::uint16_t>(code << 6);
}

}  // namespace

std::size_t beginTag(BitWriter& out) {
  const std::size_t at = out.size();
  out.u16(0);
  out.u32(0);
  return at;
}

void endTag(BitWriter& out, std::size_t headerAt, std::uint16_t code) {
  out.align();
  // The length excludes the 6-byte long header reserved by beginTag. For example, a 10-byte body
  // takes the short branch and gets the header word code<<6 | 10.
  const std::size_t length = out.size() - headerAt - kLongHeader;
  if (length > 0xFFFFFFFFU) {
    throw WriteError("tag body longer than 4 GiB");
  }
  if (length < kLongLength) {
    // Removing the 4 reserved length bytes shifts the body back by 4, so the short header sits
    // directly before it.
    out.erase(headerAt + 2, 4);
    out.patchU16(headerAt, static_cast<std::uint16_t>(codeField(code) | length));
  } else {
    out.patchU16(headerAt, static_cast<std::uint16_t>(codeField(code) | kLongLength));
    out.patchU32(headerAt + 2, static_cast<std::uint32_t>(length));
  }
}

}  // namespace swf
