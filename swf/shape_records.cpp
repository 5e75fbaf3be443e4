/*
 * Reads and writes the fill styles, line styles and edge records of shapes and glyphs, where
 * version is the DefineShape number, 1 to 4, or 0 for a glyph. Records carry style indices whose
 * bit widths come from earlier 4-bit fields and change whenever a style change brings new styles.
 * So the readers pass fillBits and lineBits by reference through the record loop. The writers
 * instead compute the smallest widths with indexBits, looking ahead from each set of styles to the
 * next. Each read checks declared counts against the bytes left and charges the movie's record
 * budget before allocating.
 */
#include "swf/shape_records.h"

#include <algorithm>
#include <initializer_list>
#include <span>
#include <string>
#include <tuple>

#include "swf/basic_records.h"
#include "swf/limits.h"
#include "swf/overloaded.h"
#include "swf/writer.h"

namespace swf {

namespace {

// Glyphs use version 0: no styles of their own.
constexpr int kGlyph = 0;

bool isGradient(FillType t) {
  return t == FillType::LinearGradient || t == FillType::RadialGradient ||
         t == FillType::FocalRadialGradient;
}

bool isBitmap(FillType t) {
  return t == FillType::RepeatingBitmap || t == FillType::ClippedBitmap ||
         t == FillType::NonSmoothedRepeatingBitmap || t == FillType::NonSmoothedClippedBitmap;
}

// Version 3 and later store RGBA; earlier versions, glyphs included, store RGB.
Rgba readColor(BitReader& in, int version) { return version >= 3 ? readRgba(in) : readRgb(in); }

void writeColor(BitWriter& out, const Rgba& c, int version) {
  if (version >= 3) {
    writeRgba(out, c);
  } else {
    writeRgb(out, c);
  }
}

Gradient readGradient(BitReader& in, int version, bool focal) {
  Gradient g;
  g.spreadMode = static_cast<std::uint8_t>(in.ub(2));
  g.interpolationMode = static_cast<std::uint8_t>(in.ub(2));
  // A 4-bit count, so at most 15 records.
  const unsigned count = in.ub(4);
  // Each record takes at least a ratio byte and an RGB colour, 4 bytes, which bounds the count
  // against the slice before reserving.
  in.expectRecords<GradientRecord>(count, 4, "gradient records");
  g.records.reserve(count);
  for (unsigned i = 0; i < count; ++i) {
    GradientRecord r;
    r.ratio = in.u8();
    r.color = readColor(in, version);
    g.records.push_back(r);
  }
  // Only focal radial fills carry the focal point after the records.
  if (focal) {
    g.focalPoint = Fixed8{in.s16()};
  }
  return g;
}

void writeGradient(BitWriter& out, const Gradient& g, int version, bool focal) {
  // The count field is 4 bits, so 15 is the most it can hold.
  if (g.records.size() > 15) {
    throw WriteError("a gradient holds at most 15 colours, not " +
                     std::to_string(g.records.size()));
  }
  // The condition is that a focal point is present exactly when the fill is focal, matching what
  // readGradient produces.
  requireStored(focal == g.focalPoint.has_value(),
                "a focal point (only, and always, on focal radial fills)");
  out.ub(g.spreadMode, 2);
  out.ub(g.interpolationMode, 2);
  out.ub(static_cast<std::uint32_t>(g.records.size()), 4);
  for (const auto& r : g.records) {
    out.u8(r.ratio);
    writeColor(out, r.color, version);
  }
  if (focal) {
    out.s16(g.focalPoint->raw);
  }
}

// Style counts: one byte, or 0xFF and a UI16 from DefineShape2 on.
std::size_t readCount(BitReader& in, int version) {
  std::size_t count = in.u8();
  // In version 1 a 0xFF byte is a count of 255, not an escape.
  if (count == 0xFF && version >= 2) {
    count = in.u16();
  }
  return count;
}

void writeCount(BitWriter& out, std::size_t count, int version) {
  // From version 2 a count of exactly 255 must use the escape too, since a bare 0xFF byte reads as
  // one: 255 is written FF FF 00.
  if (version >= 2 && count >= 0xFF) {
    if (count > 0xFFFF) {
      throw WriteError("more than 65535 styles");
    }
    out.u8(0xFF);
    out.u16(static_cast<std::uint16_t>(count));
  } else {
    if (count > 0xFF) {
      throw WriteError("DefineShape holds at most 255 styles of a kind");
    }
    out.u8(static_cast<std::uint8_t>(count));
  }
}

// The fewest bytes a style takes: a gradient fill of no colours (its type,
// a matrix and the gradient's byte), a line of its width and colour.
constexpr std::size_t kLeastFillBytes = 3;
constexpr std::size_t kLeastLineBytes = 5;

std::vector<FillStyle> readFillStyles(BitReader& in, int version) {
  std::vector<FillStyle> fills;
  const std::size_t count = readCount(in, version);
  // The declared count is checked against the bytes left, at the smallest style size, before
  // reserving.
  in.expectRecords<FillStyle>(count, kLeastFillBytes, "fill styles");
  fills.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    fills.push_back(readFillStyle(in, version));
  }
  return fills;
}

std::vector<LineStyle> readLineStyles(BitReader& in, int version) {
  std::vector<LineStyle> lines;
  const std::size_t count = readCount(in, version);
  in.expectRecords<LineStyle>(count, kLeastLineBytes, "line styles");
  lines.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    lines.push_back(readLineStyle(in, version));
  }
  return lines;
}

void writeStyles(BitWriter& out, const std::vector<FillStyle>& fills,
                 const std::vector<LineStyle>& lines, int version) {
  writeCount(out, fills.size(), version);
  for (const auto& f : fills) {
    writeFillStyle(out, f, version);
  }
  writeCount(out, lines.size(), version);
  for (const auto& l : lines) {
    writeLineStyle(out, l, version);
  }
}

// ---- Records ------------------------------------------------------------------

StyleChange readStyleChange(BitReader& in, unsigned flags, int version, unsigned& fillBits,
                            unsigned& lineBits) {
  StyleChange sc;
  // The five flag bits, low to high, are move-to, fill 0, fill 1, line and new styles; the writer
  // emits them in reverse so ub(5) reads them back this way.
  if ((flags & 0x01) != 0) {
    // One 5-bit width shared by x and y.
    const unsigned bits = in.ub(5);
    const Twips x = in.sb(bits);
    const Twips y = in.sb(bits);
    sc.moveTo = std::pair{x, y};
  }
  if ((flags & 0x02) != 0) {
    // Indices use the widths in force before this record; new styles below change them only for
    // the records that follow.
    sc.fillStyle0 = static_cast<std::uint16_t>(in.ub(fillBits));
  }
  if ((flags & 0x04) != 0) {
    sc.fillStyle1 = static_cast<std::uint16_t>(in.ub(fillBits));
  }
  if ((flags & 0x08) != 0) {
    sc.lineStyle = static_cast<std::uint16_t>(in.ub(lineBits));
  }
  if ((flags & 0x10) != 0) {
    // DefineShape and glyphs have no way to bring new styles.
    if (version < 2) {
      in.fail(version == kGlyph ? "new styles inside a glyph"
                                : "new styles inside a DefineShape (version 1)");
    }
    // Charged before the nested style lists, which charge their own records.
    in.charge<StyleChange::NewStyles>(1, "new styles");
    StyleChange::NewStyles styles;
    styles.fills = readFillStyles(in, version);
    styles.lines = readLineStyles(in, version);
    sc.newStyles = std::move(styles);
    // Written back through the references so the rest of readRecords uses the new widths.
    fillBits = in.ub(4);
    lineBits = in.ub(4);
  }
  return sc;
}

ShapeRecord readEdge(BitReader& in) {
  const bool straight = in.flag();
  // The stored width is 2 less than the one used, giving 2 to 17 bits.
  const unsigned bits = in.ub(4) + 2;
  if (straight) {
    StraightEdge e;
    // The general-line flag means both deltas; otherwise a vertical flag picks dy alone or dx
    // alone, the other staying 0.
    if (in.flag()) {
      e.dx = in.sb(bits);
      e.dy = in.sb(bits);
    } else if (in.flag()) {
      e.dy = in.sb(bits);
    } else {
      e.dx = in.sb(bits);
    }
    return e;
  }
  CurvedEdge c;
  // A curve stores control then anchor deltas, all at the same width.
  c.controlDx = in.sb(bits);
  c.controlDy = in.sb(bits);
  c.anchorDx = in.sb(bits);
  c.anchorDy = in.sb(bits);
  return c;
}

std::vector<ShapeRecord> readRecords(BitReader& in, int version, unsigned fillBits,
                                     unsigned lineBits) {
  std::vector<ShapeRecord> records;
  for (;;) {
    // A set flag starts an edge; a clear one is followed by five flags, all zero marking the end
    // of the shape.
    const bool edge = in.flag();
    const unsigned flags = edge ? 0 : in.ub(5);
    if (!edge && flags == 0) {
      break;
    }
    // Checked before charging, so a shape longer than limits::kShapeRecords fails with its own
    // message whatever budget is left.
    if (records.size() == limits::kShapeRecords) {
      in.fail("more than the " + std::to_string(limits::kShapeRecords) +
              " records a shape or glyph may have");
    }
    in.charge<ShapeRecord>(1, "shape records");
    if (edge) {
      records.push_back(readEdge(in));
    } else {
      records.emplace_back(readStyleChange(in, flags, version, fillBits, lineBits));
    }
  }
  // The end record may stop mid-byte; aligning makes whatever is read next, bit fields included,
  // start at a whole byte.
  in.align();
  records.shrink_to_fit();  // kept as long as the movie: no room to spare
  return records;
}

// Index widths for the records from `records` on, up to and including the
// next record with new styles (its own indices still use the old widths).
std::pair<unsigned, unsigned> indexBits(std::size_t fillCount, std::size_t lineCount,
                                        std::span<const ShapeRecord> records) {
  // Starting from the counts makes the widths hold every new style's index even if no record uses
  // it. Index 0 means no style, so 3 fills and no larger index need unsignedBits(3) = 2 bits.
  auto maxFill = static_cast<std::uint32_t>(fillCount);
  auto maxLine = static_cast<std::uint32_t>(lineCount);
  for (const auto& record : records) {
    const auto* sc = std::get_if<StyleChange>(&record);
    if (sc == nullptr) {
      continue;
    }
    maxFill =
        std::max<std::uint32_t>({maxFill, sc->fillStyle0.value_or(0), sc->fillStyle1.value_or(0)});
    maxLine = std::max<std::uint32_t>(maxLine, sc->lineStyle.value_or(0));
    // Stops after the record with new styles: its own indices are counted, but later ones use the
    // widths that record sets.
    if (sc->newStyles) {
      break;
    }
  }
  const unsigned fillBits = unsignedBits(maxFill);
  const unsigned lineBits = unsignedBits(maxLine);
  // Each width goes into a 4-bit field, so 15 is the most.
  if (fillBits > 15 || lineBits > 15) {
    throw WriteError("style index wider than 15 bits");
  }
  return {fillBits, lineBits};
}

void writeStyleChange(BitWriter& out, const StyleChange& sc, std::span<const ShapeRecord> after,
                      int version, unsigned& fillBits, unsigned& lineBits) {
  const bool any = sc.moveTo || sc.fillStyle0 || sc.fillStyle1 || sc.lineStyle || sc.newStyles;
  // A style change with no flags would be the 6 zero bits of the end record, so it cannot be
  // written.
  if (!any) {
    throw WriteError("an empty style change would end the shape early");
  }
  if (sc.newStyles && version < 2) {
    throw WriteError("new styles need DefineShape2 or later, and glyphs have none");
  }
  // A non-edge flag, then the five flags from new styles down to move-to, so the reader's ub(5)
  // sees move-to in its low bit.
  out.flag(false);
  out.flag(sc.newStyles.has_value());
  out.flag(sc.lineStyle.has_value());
  out.flag(sc.fillStyle1.has_value());
  out.flag(sc.fillStyle0.has_value());
  out.flag(sc.moveTo.has_value());
  if (sc.moveTo) {
    const auto [x, y] = *sc.moveTo;
    // One width for both coordinates, the wider of the two; the 5-bit field holds at most 31.
    const unsigned bits = std::max(signedBits(x), signedBits(y));
    if (bits > 31) {
      throw WriteError("move-to wider than 31 bits");
    }
    out.ub(bits, 5);
    out.sb(x, bits);
    out.sb(y, bits);
  }
  // Indices use the widths in force before this record.
  if (sc.fillStyle0) {
    out.ub(*sc.fillStyle0, fillBits);
  }
  if (sc.fillStyle1) {
    out.ub(*sc.fillStyle1, fillBits);
  }
  if (sc.lineStyle) {
    out.ub(*sc.lineStyle, lineBits);
  }
  if (sc.newStyles) {
    writeStyles(out, sc.newStyles->fills, sc.newStyles->lines, version);
    // New widths come from the new style counts and the indices in the records after this one, up
    // to the next set of styles; they are written after the styles and passed back through the
    // references.
    std::tie(fillBits, lineBits) =
        indexBits(sc.newStyles->fills.size(), sc.newStyles->lines.size(), after);
    out.ub(fillBits, 4);
    out.ub(lineBits, 4);
  }
}

unsigned edgeBits(std::initializer_list<Twips> deltas) {
  // Starts at 2 because the field stores the width minus 2, and 17 is the most a 4-bit field plus
  // 2 gives. Example: deltas 5 and -3 need 4 and 3 bits, so 4 is used and 2 stored.
  unsigned bits = 2;
  for (const Twips d : deltas) {
    bits = std::max(bits, signedBits(d));
  }
  if (bits > 17) {
    throw WriteError("edge delta wider than 17 bits");
  }
  return bits;
}

void writeEdge(BitWriter& out, const StraightEdge& e) {
  const unsigned bits = edgeBits({e.dx, e.dy});
  // Edge flag, then the straight flag.
  out.flag(true);
  out.flag(true);
  out.ub(bits - 2, 4);
  // Both deltas non-zero take the general form; a purely vertical line stores dy alone; anything
  // else, a zero-length edge included, stores dx alone.
  const bool general = e.dx != 0 && e.dy != 0;
  out.flag(general);
  if (general) {
    out.sb(e.dx, bits);
    out.sb(e.dy, bits);
  } else if (e.dx == 0 && e.dy != 0) {
    out.flag(true);
    out.sb(e.dy, bits);
  } else {
    out.flag(false);
    out.sb(e.dx, bits);
  }
}

void writeEdge(BitWriter& out, const CurvedEdge& c) {
  const unsigned bits = edgeBits({c.controlDx, c.controlDy, c.anchorDx, c.anchorDy});
  out.flag(true);
  // Edge flag, then the straight flag cleared.
  out.flag(false);
  out.ub(bits - 2, 4);
  out.sb(c.controlDx, bits);
  out.sb(c.controlDy, bits);
  out.sb(c.anchorDx, bits);
  out.sb(c.anchorDy, bits);
}

void writeRecords(BitWriter& out, const std::vector<ShapeRecord>& records, int version,
                  unsigned fillBits, unsigned lineBits) {
  const std::span<const ShapeRecord> all(records);
  // Each style change sees only the records after it, so its width lookahead starts at the next
  // record; fillBits and lineBits change as the loop goes.
  for (std::size_t i = 0; i < records.size(); ++i) {
    std::visit(Overloaded{
                   [&](const StyleChange& sc) {
                     writeStyleChange(out, sc, all.subspan(i + 1), version, fillBits, lineBits);
                   },
                   [&](const auto& edge) { writeEdge(out, edge); },
               },
               records[i]);
  }
  // A non-edge flag and five zero flags: the end record readRecords stops on.
  out.ub(0, 6);  // end of shape
  out.align();
}

}  // namespace

FillStyle readFillStyle(BitReader& in, int version) {
  FillStyle f;
  // Unknown types are refused, so a style that is read always has one of the known layouts.
  const std::uint8_t type = in.u8();
  f.type = static_cast<FillType>(type);
  if (f.type == FillType::Solid) {
    f.color = readColor(in, version);
  } else if (isGradient(f.type)) {
    f.matrix = readMatrix(in);
    f.gradient = readGradient(in, version, f.type == FillType::FocalRadialGradient);
  } else if (isBitmap(f.type)) {
    // A bitmap fill stores its id before the matrix; a gradient fill stores its matrix before the
    // gradient.
    f.bitmapId = in.u16();
    f.matrix = readMatrix(in);
  } else {
    in.fail("unknown fill style type " + std::to_string(type));
  }
  return f;
}

void writeFillStyle(BitWriter& out, const FillStyle& fill, int version) {
  const bool solid = fill.type == FillType::Solid;
  const bool gradient = isGradient(fill.type);
  const bool bitmap = isBitmap(fill.type);
  if (!solid && !gradient && !bitmap) {
    throw WriteError("unknown fill style type " + std::to_string(static_cast<int>(fill.type)));
  }
  // Checks that fields this type does not store hold their defaults, since nothing below writes
  // them.
  requireStored(solid || fill.color == Rgba{}, "a colour on a gradient or bitmap fill");
  requireStored(!solid || fill.matrix == Matrix{}, "a matrix on a solid fill");
  requireStored(gradient || fill.gradient == Gradient{}, "a gradient on a solid or bitmap fill");
  requireStored(bitmap || fill.bitmapId == 0, "a bitmap id on a solid or gradient fill");
  out.u8(static_cast<std::uint8_t>(fill.type));
  if (solid) {
    writeColor(out, fill.color, version);
  } else if (gradient) {
    writeMatrix(out, fill.matrix);
    writeGradient(out, fill.gradient, version, fill.type == FillType::FocalRadialGradient);
  } else {
    out.u16(fill.bitmapId);
    writeMatrix(out, fill.matrix);
  }
}

LineStyle readLineStyle(BitReader& in, int version) {
  LineStyle l;
  l.width = in.u16();
  // Versions 1 to 3 use the plain line style, width and colour only, RGB or RGBA by version.
  if (version < 4) {
    l.color = readColor(in, version);
    return l;
  }
  // Version 4 flags: start cap and join (2 bits each), fill, two scaling flags, pixel hinting, 5
  // reserved bits, no-close and end cap, 16 bits in all.
  l.startCapStyle = static_cast<std::uint8_t>(in.ub(2));
  l.joinStyle = static_cast<std::uint8_t>(in.ub(2));
  const bool hasFill = in.flag();
  l.noHScale = in.flag();
  l.noVScale = in.flag();
  l.pixelHinting = in.flag();
  in.ub(5);  // reserved
  l.noClose = in.flag();
  l.endCapStyle = static_cast<std::uint8_t>(in.ub(2));
  // Only miter joins, value 2, store a limit.
  if (l.joinStyle == 2) {
    l.miterLimit = Fixed8{in.s16()};
  }
  if (hasFill) {
    l.fill = readFillStyle(in, version);
  } else {
    // Without a fill the colour is always RGBA here.
    l.color = readRgba(in);
  }
  return l;
}

void writeLineStyle(BitWriter& out, const LineStyle& line, int version) {
  out.u16(line.width);
  if (version < 4) {
    // None of these exist in the older layout, so they must hold their defaults.
    requireStored(line.startCapStyle == 0 && line.joinStyle == 0 && line.endCapStyle == 0 &&
                      !line.noHScale && !line.noVScale && !line.pixelHinting && !line.noClose &&
                      line.miterLimit == Fixed8{} && !line.fill,
                  "caps, joins, scaling flags or a fill on a line (LINESTYLE2 only)");
    writeColor(out, line.color, version);
    return;
  }
  requireStored(line.joinStyle == 2 || line.miterLimit == Fixed8{},
                "a miter limit without miter joins");
  requireStored(!line.fill || line.color == Rgba{}, "a colour on a line drawn with a fill");
  out.ub(line.startCapStyle, 2);
  out.ub(line.joinStyle, 2);
  out.flag(line.fill.has_value());
  out.flag(line.noHScale);
  out.flag(line.noVScale);
  out.flag(line.pixelHinting);
  // The reserved bits are written as zero.
  out.ub(0, 5);
  out.flag(line.noClose);
  out.ub(line.endCapStyle, 2);
  if (line.joinStyle == 2) {
    out.s16(line.miterLimit.raw);
  }
  if (line.fill) {
    writeFillStyle(out, *line.fill, version);
  } else {
    writeRgba(out, line.color);
  }
}

Shape readShapeWithStyle(BitReader& in, int version) {
  Shape s;
  s.fills = readFillStyles(in, version);
  s.lines = readLineStyles(in, version);
  // The widths follow the style lists and apply to the records until new styles replace them.
  const unsigned fillBits = in.ub(4);
  const unsigned lineBits = in.ub(4);
  s.records = readRecords(in, version, fillBits, lineBits);
  return s;
}

void writeShapeWithStyle(BitWriter& out, const Shape& shape, int version) {
  writeStyles(out, shape.fills, shape.lines, version);
  const auto [fillBits, lineBits] =
      indexBits(shape.fills.size(), shape.lines.size(), shape.records);
  out.ub(fillBits, 4);
  out.ub(lineBits, 4);
  writeRecords(out, shape.records, version, fillBits, lineBits);
}

Shape readGlyphShape(BitReader& in) {
  Shape s;
  // Glyphs have no style lists, so the widths come first; version 0 makes any new styles fail.
  const unsigned fillBits = in.ub(4);
  const unsigned lineBits = in.ub(4);
  s.records = readRecords(in, kGlyph, fillBits, lineBits);
  return s;
}

void writeGlyphShape(BitWriter& out, const Shape& glyph) {
  requireStored(glyph.fills.empty() && glyph.lines.empty(), "fill or line styles on a glyph");
  // With counts of 0, the widths cover only the indices the records use.
  const auto [fillBits, lineBits] = indexBits(0, 0, glyph.records);
  out.ub(fillBits, 4);
  out.ub(lineBits, 4);
  writeRecords(out, glyph.records, kGlyph, fillBits, lineBits);
}

}  // namespace swf
