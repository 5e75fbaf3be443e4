// Edit texts and static texts.
#include <algorithm>
#include <string>

#include "swf/basic_records.h"
#include "swf/tag_bodies.h"
#include "swf/writer.h"

namespace swf {

namespace {

// DefineEditText flags, first byte then second.
constexpr unsigned kHasText = 0x80;
constexpr unsigned kWordWrap = 0x40;
constexpr unsigned kMultiline = 0x20;
constexpr unsigned kPassword = 0x10;
constexpr unsigned kReadOnly = 0x08;
constexpr unsigned kHasTextColor = 0x04;
constexpr unsigned kHasMaxLength = 0x02;
constexpr unsigned kHasFont = 0x01;
constexpr unsigned kHasFontClass = 0x80;
constexpr unsigned kAutoSize = 0x40;
constexpr unsigned kHasLayout = 0x20;
constexpr unsigned kNoSelect = 0x10;
constexpr unsigned kBorder = 0x08;
constexpr unsigned kWasStatic = 0x04;
constexpr unsigned kHtml = 0x02;
constexpr unsigned kUseOutlines = 0x01;

// TEXTRECORD flags.
constexpr unsigned kTextRecordType = 0x80;
constexpr unsigned kRecordHasFont = 0x08;
constexpr unsigned kRecordHasColor = 0x04;
constexpr unsigned kRecordHasYOffset = 0x02;
constexpr unsigned kRecordHasXOffset = 0x01;

std::uint8_t bit(bool on, unsigned mask) { return static_cast<std::uint8_t>(on ? mask : 0U); }

// Reads one record whose flags byte readDefineText has already read and checked. Fields come in
// the order font id, colour, x offset, y offset, and then a text height, which is present only
// when a font id is.
TextRecord readTextRecord(BitReader& in, unsigned flags, std::uint8_t version, unsigned glyphBits,
                          unsigned advanceBits) {
  TextRecord r;
  if ((flags & kRecordHasFont) != 0) {
    r.fontId = in.u16();
  }
  if ((flags & kRecordHasColor) != 0) {
    // DefineText2 records carry RGBA colour; all other versions use RGB.
    r.color = version == 2 ? readRgba(in) : readRgb(in);
  }
  if ((flags & kRecordHasXOffset) != 0) {
    r.xOffset = in.s16();
  }
  if ((flags & kRecordHasYOffset) != 0) {
    r.yOffset = in.s16();
  }
  if ((flags & kRecordHasFont) != 0) {
    r.textHeight = in.u16();
  }
  const unsigned count = in.u8();
  // Fields of no bits make entries out of nothing: the budget bounds them.
  if (std::size_t{count} * (glyphBits + advanceBits) > in.remaining() * 8) {
    in.fail(std::to_string(count) + " glyph entries declared, more than the bytes left can hold");
  }
  in.charge<GlyphEntry>(count, "glyph entries");
  r.glyphs.reserve(count);
  for (unsigned i = 0; i < count; ++i) {
    GlyphEntry g;
    g.index = in.ub(glyphBits);
    g.advance = in.sb(advanceBits);
    r.glyphs.push_back(g);
  }
  // Entries are bit-packed, so the next record starts on a byte boundary.
  in.align();
  return r;
}

// Mirrors readTextRecord. The type bit is always set, so a record's first byte is never 0 and
// cannot be taken for the end marker that writeDefineText adds.
void writeTextRecord(BitWriter& out, const TextRecord& r, std::uint8_t version, unsigned glyphBits,
                     unsigned advanceBits) {
  // A height has a slot only next to a font id, so a nonzero height without one would be lost.
  requireStored(r.fontId || r.textHeight == 0, "a text height without a font");
  if (r.glyphs.size() > 255) {
    throw WriteError("a text record holds at most 255 glyphs, not " +
                     std::to_string(r.glyphs.size()));
  }
  out.u8(static_cast<std::uint8_t>(kTextRecordType | bit(r.fontId.has_value(), kRecordHasFont) |
                                   bit(r.color.has_value(), kRecordHasColor) |
                                   bit(r.yOffset.has_value(), kRecordHasYOffset) |
                                   bit(r.xOffset.has_value(), kRecordHasXOffset)));
  if (r.fontId) {
    out.u16(*r.fontId);
  }
  if (r.color) {
    if (version == 2) {
      writeRgba(out, *r.color);
    } else {
      writeRgb(out, *r.color);
    }
  }
  if (r.xOffset) {
    out.s16(*r.xOffset);
  }
  if (r.yOffset) {
    out.s16(*r.yOffset);
  }
  if (r.fontId) {
    out.u16(r.textHeight);
  }
  // The glyph count is one byte, hence the 255 limit above.
  out.u8(static_cast<std::uint8_t>(r.glyphs.size()));
  for (const auto& g : r.glyphs) {
    out.ub(g.index, glyphBits);
    out.sb(g.advance, advanceBits);
  }
  out.align();
}

}  // namespace

// Both flag bytes come before every optional field. The fields then follow in this order: font id,
// font class, height, colour, max length, layout, variable name and initial text.
DefineEditText readDefineEditText(BitReader& in) {
  DefineEditText t;
  t.id = in.u16();
  t.bounds = readRect(in);
  const unsigned f1 = in.u8();
  const unsigned f2 = in.u8();
  t.wordWrap = (f1 & kWordWrap) != 0;
  t.multiline = (f1 & kMultiline) != 0;
  t.password = (f1 & kPassword) != 0;
  t.readOnly = (f1 & kReadOnly) != 0;
  t.autoSize = (f2 & kAutoSize) != 0;
  t.noSelect = (f2 & kNoSelect) != 0;
  t.border = (f2 & kBorder) != 0;
  t.wasStatic = (f2 & kWasStatic) != 0;
  t.html = (f2 & kHtml) != 0;
  t.useOutlines = (f2 & kUseOutlines) != 0;
  if ((f1 & kHasFont) != 0) {
    t.fontId = in.u16();
  }
  if ((f2 & kHasFontClass) != 0) {
    t.fontClass = in.string();
  }
  // The height comes with a font id or a font class alike.
  if ((f1 & kHasFont) != 0 || (f2 & kHasFontClass) != 0) {
    t.fontHeight = in.u16();
  }
  if ((f1 & kHasTextColor) != 0) {
    // Edit text colour is always RGBA, unlike text record colour.
    t.textColor = readRgba(in);
  }
  if ((f1 & kHasMaxLength) != 0) {
    t.maxLength = in.u16();
  }
  if ((f2 & kHasLayout) != 0) {
    EditTextLayout l;
    l.align = in.u8();
    l.leftMargin = in.u16();
    l.rightMargin = in.u16();
    l.indent = in.u16();
    l.leading = in.s16();
    t.layout = l;
  }
  // The variable name is always present, even when it is empty.
  t.variableName = in.string();
  if ((f1 & kHasText) != 0) {
    t.initialText = in.string();
  }
  return t;
}

void writeDefineEditText(BitWriter& out, const DefineEditText& t) {
  const bool hasFont = t.fontId.has_value();
  const bool hasFontClass = t.fontClass.has_value();
  // The same rule as for text records applies: a font height has no slot unless there is a font id
  // or a font class.
  requireStored(hasFont || hasFontClass || t.fontHeight == 0, "a font height without a font");
  out.u16(t.id);
  writeRect(out, t.bounds);
  out.u8(static_cast<std::uint8_t>(
      bit(t.initialText.has_value(), kHasText) | bit(t.wordWrap, kWordWrap) |
      bit(t.multiline, kMultiline) | bit(t.password, kPassword) | bit(t.readOnly, kReadOnly) |
      bit(t.textColor.has_value(), kHasTextColor) | bit(t.maxLength.has_value(), kHasMaxLength) |
      bit(hasFont, kHasFont)));
  out.u8(static_cast<std::uint8_t>(
      bit(hasFontClass, kHasFontClass) | bit(t.autoSize, kAutoSize) |
      bit(t.layout.has_value(), kHasLayout) | bit(t.noSelect, kNoSelect) | bit(t.border, kBorder) |
      bit(t.wasStatic, kWasStatic) | bit(t.html, kHtml) | bit(t.useOutlines, kUseOutlines)));
  if (hasFont) {
    out.u16(*t.fontId);
  }
  if (hasFontClass) {
    out.string(*t.fontClass);
  }
  if (hasFont || hasFontClass) {
    out.u16(t.fontHeight);
  }
  if (t.textColor) {
    writeRgba(out, *t.textColor);
  }
  if (t.maxLength) {
    out.u16(*t.maxLength);
  }
  if (t.layout) {
    out.u8(t.layout->align);
    out.u16(t.layout->leftMargin);
    out.u16(t.layout->rightMargin);
    out.u16(t.layout->indent);
    out.s16(t.layout->leading);
  }
  out.string(t.variableName);
  if (t.initialText) {
    out.string(*t.initialText);
  }
}

// Records repeat until a flags byte of 0. Version is not checked here; it only selects RGBA colour
// when it is 2.
DefineText readDefineText(BitReader& in, std::uint8_t version) {
  DefineText t;
  t.version = version;
  t.id = in.u16();
  t.bounds = readRect(in);
  t.matrix = readMatrix(in);
  const unsigned glyphBits = in.u8();
  const unsigned advanceBits = in.u8();
  if (glyphBits > 32 || advanceBits > 32) {
    in.fail("glyph bits " + std::to_string(glyphBits) + " / advance bits " +
            std::to_string(advanceBits) + " (32 at most)");
  }
  for (;;) {
    const unsigned flags = in.u8();
    if (flags == 0) {
      break;
    }
    if ((flags & kTextRecordType) == 0) {
      in.fail("text record without its type bit");
    }
    in.charge<TextRecord>(1, "text records");
    t.records.push_back(readTextRecord(in, flags, version, glyphBits, advanceBits));
  }
  return t;
}

void writeDefineText(BitWriter& out, const DefineText& t) {
  if (t.version != 1 && t.version != 2) {
    throw WriteError("DefineText version " + std::to_string(t.version) + " (1 or 2 only)");
  }
  // The widths are the widest needed by any glyph in any record. With no glyphs at all, both stay
  // 0 and every entry takes no bits.
  unsigned glyphBits = 0;
  unsigned advanceBits = 0;
  for (const auto& r : t.records) {
    for (const auto& g : r.glyphs) {
      glyphBits = std::max(glyphBits, unsignedBits(g.index));
      advanceBits = std::max(advanceBits, signedBits(g.advance));
    }
  }
  out.u16(t.id);
  writeRect(out, t.bounds);
  writeMatrix(out, t.matrix);
  out.u8(static_cast<std::uint8_t>(glyphBits));
  out.u8(static_cast<std::uint8_t>(advanceBits));
  for (const auto& r : t.records) {
    writeTextRecord(out, r, t.version, glyphBits, advanceBits);
  }
  // This zero byte ends the record list for readDefineText.
  out.u8(0);
}

}  // namespace swf
