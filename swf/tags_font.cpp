// Embedded fonts and their hinting tags.
#include <string>
#include <vector>

#include "swf/basic_records.h"
#include "swf/shape_records.h"
#include "swf/tag_bodies.h"
#include "swf/writer.h"

namespace swf {

namespace {

// DefineFont3 flags.
constexpr unsigned kHasLayout = 0x80;
constexpr unsigned kShiftJis = 0x40;
constexpr unsigned kSmallText = 0x20;
constexpr unsigned kAnsi = 0x10;
constexpr unsigned kWideOffsets = 0x08;
constexpr unsigned kWideCodes = 0x04;
constexpr unsigned kItalic = 0x02;
constexpr unsigned kBold = 0x01;

// ZONERECORD mask bits.
constexpr unsigned kZoneMaskY = 0x02;
constexpr unsigned kZoneMaskX = 0x01;

// Yields mask when on and zero otherwise, so the writers OR one call per flag into a flags byte;
// for example bit(true, kItalic) | bit(false, kBold) is 0x02.
std::uint8_t bit(bool on, unsigned mask) { return static_cast<std::uint8_t>(on ? mask : 0U); }

// Reads the layout block that follows the code table: three metrics, glyphCount advances,
// glyphCount rectangles, then a u16 kerning count and its pairs. glyphCount is the tag's own glyph
// count, so it may be zero, and then only the metrics and the kerning are read.
FontLayout readFontLayout(BitReader& in, std::size_t glyphCount) {
  FontLayout l;
  l.ascent = in.s16();
  l.descent = in.s16();
  l.leading = in.s16();
  // Per glyph: an advance of two bytes and bounds of at least one.
  in.expectRecords<std::int16_t>(glyphCount, 3, "glyph advances");
  in.charge<Rect>(glyphCount, "glyph bounds");
  l.advances.reserve(glyphCount);
  l.bounds.reserve(glyphCount);
  for (std::size_t i = 0; i < glyphCount; ++i) {
    l.advances.push_back(in.s16());
  }
  for (std::size_t i = 0; i < glyphCount; ++i) {
    l.bounds.push_back(readRect(in));
  }
  const std::uint16_t kerningCount = in.u16();
  // Each pair is six bytes: two u16 codes and a signed adjustment.
  in.expectRecords<KerningRecord>(kerningCount, 6, "kerning pairs");
  l.kerning.reserve(kerningCount);
  for (unsigned i = 0; i < kerningCount; ++i) {
    KerningRecord k;
    k.code1 = in.u16();
    k.code2 = in.u16();
    k.adjustment = in.s16();
    l.kerning.push_back(k);
  }
  return l;
}

// Mirrors readFontLayout field for field. The size checks run before anything is written, so 4
// glyphs with only 3 advances throws before ascent is output.
void writeFontLayout(BitWriter& out, const FontLayout& l, std::size_t glyphCount) {
  if (l.advances.size() != glyphCount || l.bounds.size() != glyphCount) {
    throw WriteError("font layout needs one advance and one bounds per glyph");
  }
  // The count is stored below as a u16, so 65536 pairs would otherwise wrap to 0.
  if (l.kerning.size() > 0xFFFF) {
    throw WriteError("more than 65535 kerning pairs");
  }
  out.s16(l.ascent);
  out.s16(l.descent);
  out.s16(l.leading);
  for (const auto a : l.advances) {
    out.s16(a);
  }
  for (const auto& b : l.bounds) {
    writeRect(out, b);
  }
  out.u16(static_cast<std::uint16_t>(l.kerning.size()));
  for (const auto& k : l.kerning) {
    out.u16(k.code1);
    out.u16(k.code2);
    out.s16(k.adjustment);
  }
}

std::uint32_t readOffset(BitReader& in, bool wide) { return wide ? in.u32() : in.u16(); }

// A font without glyphs has no offset table, yet some writers still store
// the code table offset: skip it when the bytes left say it is there.
void skipEmptyFontOffset(BitReader& in, bool wide, bool hasLayout) {
  const std::size_t width = wide ? 4 : 2;
  // Without a layout, a stored offset can only be the last bytes of the tag. With narrow offsets,
  // exactly 2 bytes left means an offset is there and it is skipped, while 0 bytes left means
  // there is none.
  if (!hasLayout) {
    if (in.remaining() == width) {
      in.bytes(width);
    }
    return;
  }
  // With a layout, look past ascent, descent and leading (6 bytes) to the kerning count. If
  // exactly 6 bytes per pair follow it, the layout starts here and no offset was stored. For
  // example, 8 bytes holding a zero count leave 0 bytes, which matches 0 pairs, so nothing is
  // skipped.
  BitReader probe = in;
  if (probe.remaining() >= 8) {
    probe.bytes(6);
    const std::size_t kerningBytes = std::size_t{6} * probe.u16();
    if (probe.remaining() == kerningBytes) {
      return;
    }
  }
  // Any other length is taken as an offset sitting before the layout.
  in.bytes(width);
}

}  // namespace

// Fields come in a fixed order: id, flags, language, length-prefixed name, glyph count, then (with
// glyphs) offsets, shapes and codes, and last the optional layout. Glyph codes are always read as
// u16, and a tag without the wide-codes flag is rejected.
DefineFont3 readDefineFont3(BitReader& in) {
  DefineFont3 f;
  f.id = in.u16();
  const unsigned flags = in.u8();
  if ((flags & kWideCodes) == 0) {
    in.fail("DefineFont3 without wide codes");
  }
  const bool hasLayout = (flags & kHasLayout) != 0;
  f.shiftJis = (flags & kShiftJis) != 0;
  f.smallText = (flags & kSmallText) != 0;
  f.ansi = (flags & kAnsi) != 0;
  f.wideOffsets = (flags & kWideOffsets) != 0;
  f.italic = (flags & kItalic) != 0;
  f.bold = (flags & kBold) != 0;
  f.languageCode = in.u8();
  // The name length is a single byte, so a name holds at most 255 bytes, and an embedded zero byte
  // is kept.
  f.name = in.chars(in.u8());
  const std::uint16_t glyphCount = in.u16();
  if (glyphCount == 0) {
    skipEmptyFontOffset(in, f.wideOffsets, hasLayout);
  } else {
    // Offsets count from the start of the offset table; the glyphs must
    // follow it back to back, the last one ending at the code table.
    // Per glyph: an offset, a shape of at least two bytes and a code of two.
    const std::size_t offsetBytes = f.wideOffsets ? 4 : 2;
    in.expectBytesFor(glyphCount, offsetBytes + 4, "glyphs");
    in.charge<Shape>(glyphCount, "glyphs");
    in.charge<std::uint16_t>(glyphCount, "glyph codes");
    const std::size_t tableStart = in.position();
    std::vector<std::uint32_t> offsets;
    offsets.reserve(glyphCount + std::size_t{1});
    f.glyphs.reserve(glyphCount);
    f.codes.reserve(glyphCount);
    // There are glyphCount + 1 entries, the last being the code table offset. For example, 3
    // glyphs with narrow offsets give 4 entries in 8 bytes, so offsets[0] must be 8.
    for (unsigned i = 0; i <= glyphCount; ++i) {
      offsets.push_back(readOffset(in, f.wideOffsets));
    }
    if (offsets[0] != in.position() - tableStart) {
      in.fail("first glyph does not follow the offset table");
    }
    for (unsigned i = 0; i < glyphCount; ++i) {
      if (offsets[i + 1] < offsets[i]) {
        in.fail("glyph offsets go backwards");
      }
      // Each glyph is read from a slice as long as the gap between consecutive offsets, so the
      // glyphs are consumed in order. expectEnd then rejects a shape that stops short of its
      // slice.
      BitReader glyph = in.slice(offsets[i + 1] - offsets[i]);
      f.glyphs.push_back(readGlyphShape(glyph));
      glyph.expectEnd("a glyph shape");
    }
    for (unsigned i = 0; i < glyphCount; ++i) {
      f.codes.push_back(in.u16());
    }
  }
  if (hasLayout) {
    f.layout = readFontLayout(in, glyphCount);
  }
  return f;
}

// Enforces the limits that the reader's field widths impose before writing anything: a u16 glyph
// count, one u16 code per glyph and a one-byte name length. It always sets the wide-codes flag
// that readDefineFont3 requires.
void writeDefineFont3(BitWriter& out, const DefineFont3& f) {
  const std::size_t glyphCount = f.glyphs.size();
  if (glyphCount > 0xFFFF) {
    throw WriteError("more than 65535 glyphs");
  }
  if (f.codes.size() != glyphCount) {
    throw WriteError("a font needs one code per glyph");
  }
  if (f.name.size() > 255) {
    throw WriteError("font name longer than 255 bytes");
  }
  out.u16(f.id);
  out.u8(static_cast<std::uint8_t>(bit(f.layout.has_value(), kHasLayout) |
                                   bit(f.shiftJis, kShiftJis) | bit(f.smallText, kSmallText) |
                                   bit(f.ansi, kAnsi) | bit(f.wideOffsets, kWideOffsets) |
                                   kWideCodes | bit(f.italic, kItalic) | bit(f.bold, kBold)));
  out.u8(f.languageCode);
  out.u8(static_cast<std::uint8_t>(f.name.size()));
  out.chars(f.name);
  out.u16(static_cast<std::uint16_t>(glyphCount));
  if (glyphCount > 0) {
    // Every glyph shape is serialized first, so that its length is known when the offset table,
    // which comes before the shapes, is written.
    std::vector<Bytes> shapes;
    for (const auto& g : f.glyphs) {
      BitWriter shape;
      writeGlyphShape(shape, g);
      shapes.push_back(shape.take());
    }
    const std::size_t width = f.wideOffsets ? 4 : 2;
    // The first shape starts right after the table of glyphCount + 1 entries; for example, 4
    // glyphs with narrow offsets give 5 * 2 = 10.
    std::size_t offset = (glyphCount + 1) * width;
    // An offset beyond the entry width throws instead of being truncated. With narrow offsets, the
    // code table must begin within 65535 bytes of the table start.
    const std::size_t limit = f.wideOffsets ? 0xFFFFFFFFU : 0xFFFFU;
    const auto writeOffset = [&](std::size_t value) {
      if (value > limit) {
        throw WriteError("glyph offsets need wide offsets");
      }
      if (f.wideOffsets) {
        out.u32(static_cast<std::uint32_t>(value));
      } else {
        out.u16(static_cast<std::uint16_t>(value));
      }
    };
    for (const auto& s : shapes) {
      writeOffset(offset);
      offset += s.size();
    }
    writeOffset(offset);  // the code table
    for (const auto& s : shapes) {
      out.bytes(s);
    }
    for (const auto c : f.codes) {
      out.u16(c);
    }
  }
  if (f.layout) {
    writeFontLayout(out, *f.layout, glyphCount);
  }
}

DefineFontName readDefineFontName(BitReader& in) {
  DefineFontName n;
  n.fontId = in.u16();
  n.name = in.string();
  n.copyright = in.string();
  return n;
}

void writeDefineFontName(BitWriter& out, const DefineFontName& n) {
  out.u16(n.fontId);
  out.string(n.name);
  out.string(n.copyright);
}

// One zone record per glyph, to the end of the tag; each holds exactly two
// (coordinate, range) pairs.
DefineFontAlignZones readDefineFontAlignZones(BitReader& in) {
  DefineFontAlignZones z;
  z.fontId = in.u16();
  z.csmTableHint = static_cast<std::uint8_t>(in.ub(2));
  in.ub(6);  // reserved
  // Each zone record takes 10 bytes.
  in.expectRecords<AlignZone>(in.remaining() / 10, 10, "zone records");
  z.zones.reserve(in.remaining() / 10);
  while (!in.atEnd()) {
    // Each record is ten bytes: this count byte, two pairs of u16 values (8 bytes) and a mask
    // byte.
    const unsigned count = in.u8();
    if (count != 2) {
      in.fail("zone record with " + std::to_string(count) + " zones (2 expected)");
    }
    AlignZone zone;
    for (auto& pair : zone.data) {
      pair[0] = in.u16();
      pair[1] = in.u16();
    }
    const unsigned masks = in.u8();
    // Only the low two mask bits are kept; the others are dropped on read and written as zero.
    zone.maskY = (masks & kZoneMaskY) != 0;
    zone.maskX = (masks & kZoneMaskX) != 0;
    z.zones.push_back(zone);
  }
  return z;
}

// Writes the count byte as 2 for every zone, the only count the reader accepts.
void writeDefineFontAlignZones(BitWriter& out, const DefineFontAlignZones& z) {
  out.u16(z.fontId);
  out.ub(z.csmTableHint, 2);
  out.ub(0, 6);
  for (const auto& zone : z.zones) {
    out.u8(2);
    for (const auto& pair : zone.data) {
      out.u16(pair[0]);
      out.u16(pair[1]);
    }
    out.u8(static_cast<std::uint8_t>(bit(zone.maskY, kZoneMaskY) | bit(zone.maskX, kZoneMaskX)));
  }
}

// The two bit fields and their three reserved bits fill exactly one byte before the two floats,
// and a reserved byte ends the tag.
CsmTextSettings readCsmTextSettings(BitReader& in) {
  CsmTextSettings s;
  s.textId = in.u16();
  s.useFlashType = static_cast<std::uint8_t>(in.ub(2));
  s.gridFit = static_cast<std::uint8_t>(in.ub(3));
  in.ub(3);  // reserved
  s.thickness = in.f32();
  s.sharpness = in.f32();
  in.u8();  // reserved
  return s;
}

// Reserved bits and the trailing byte are always written as zero, whatever the reader skipped.
void writeCsmTextSettings(BitWriter& out, const CsmTextSettings& s) {
  out.u16(s.textId);
  out.ub(s.useFlashType, 2);
  out.ub(s.gridFit, 3);
  out.ub(0, 3);
  out.f32(s.thickness);
  out.f32(s.sharpness);
  out.u8(0);
}

}  // namespace swf
