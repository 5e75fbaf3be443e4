#include "swf/tag_list.h"

#include <string>

#include "swf/reader.h"
#include "swf/tag_codes.h"
#include "swf/writer.h"

namespace swf {

namespace {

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

void writeTagHeader(BitWriter& out, std::uint16_t code, std::size_t length) {
  if (code > kMaxCode) {
    throw WriteError("tag code " + std::to_string(code) + " does not fit 10 bits");
  }
  if (length > 0xFFFFFFFFU) {
    throw WriteError("tag body longer than 4 GiB");
  }
  const auto shifted = static_cast<std::uint16_t>(code << 6);
  if (length < kLongLength) {
    out.u16(static_cast<std::uint16_t>(shifted | length));
  } else {
    out.u16(static_cast<std::uint16_t>(shifted | kLongLength));
    out.u32(static_cast<std::uint32_t>(length));
  }
}

}  // namespace swf
