/*
 * Reads and writes the compact bit-packed records: colours, RECT, MATRIX and colour transforms.
 * Each writer mirrors its reader field for field. Records that share one bit width for several
 * signed values first pick the widest value's width and refuse it when the record's bit-count
 * field cannot hold it. RECT, MATRIX and transforms start and end on a byte boundary.
 */
#include "swf/basic_records.h"

#include <algorithm>
#include <initializer_list>
#include <string>

#include "swf/writer.h"

namespace swf {

namespace {

// Widest signed field among the values, for records that share one count.
unsigned widest(std::initializer_list<std::int32_t> values) {
  // Zero for an empty list. Otherwise this is the largest width any single value needs.
  unsigned bits = 0;
  for (const std::int32_t v : values) {
    bits = std::max(bits, signedBits(v));
  }
  return bits;
}

unsigned countFor(std::initializer_list<std::int32_t> values, unsigned countBits,
                  const char* what) {
  const unsigned bits = widest(values);
  // A 5-bit count holds widths up to 31 and a 4-bit count up to 15. Any wider value cannot be
  // written, so it throws instead of truncating the count.
  if (bits >= (1U << countBits)) {
    throw WriteError(std::string(what) + " needs " + std::to_string(bits) +
                     " bits, more than the format allows");
  }
  return bits;
}

}  // namespace

void requireStored(bool ok, const char* what) {
  if (!ok) {
    throw WriteError(std::string(what) + " is not stored by this record");
  }
}

Rgba readRgb(BitReader& in) {
  Rgba c;
  c.r = in.u8();
  c.g = in.u8();
  c.b = in.u8();
  return c;
}

void writeRgb(BitWriter& out, const Rgba& color) {
  // RGB stores no alpha, so writing any alpha other than 255 would not read back equal.
  requireStored(color.a == 255, "a colour's alpha (RGB record)");
  out.u8(color.r);
  out.u8(color.g);
  out.u8(color.b);
}

Rgba readRgba(BitReader& in) {
  Rgba c = readRgb(in);
  c.a = in.u8();
  return c;
}

void writeRgba(BitWriter& out, const Rgba& color) {
  out.u8(color.r);
  out.u8(color.g);
  out.u8(color.b);
  out.u8(color.a);
}

Rect readRect(BitReader& in) {
  // The record begins on a byte boundary, and the trailing align leaves the reader at the next
  // whole byte for whatever follows.
  in.align();
  const unsigned bits = in.ub(5);
  Rect r;
  r.xMin = in.sb(bits);
  r.xMax = in.sb(bits);
  r.yMin = in.sb(bits);
  r.yMax = in.sb(bits);
  in.align();
  return r;
}

void writeRect(BitWriter& out, const Rect& rect) {
  out.align();
  const unsigned bits = countFor({rect.xMin, rect.xMax, rect.yMin, rect.yMax}, 5, "RECT");
  out.ub(bits, 5);
  out.sb(rect.xMin, bits);
  out.sb(rect.xMax, bits);
  out.sb(rect.yMin, bits);
  out.sb(rect.yMax, bits);
  out.align();
}

// A scale or rotation pair: its own bit count, then both values.
std::pair<Fixed16, Fixed16> readFixedPair(BitReader& in) {
  // The scale pair and the rotation pair each carry their own width, independent of the
  // translation width read later.
  const unsigned bits = in.ub(5);
  const Fixed16 first{in.sb(bits)};
  const Fixed16 second{in.sb(bits)};
  return {first, second};
}

void writeFixedPair(BitWriter& out, const std::pair<Fixed16, Fixed16>& pair, const char* what) {
  const unsigned bits = countFor({pair.first.raw, pair.second.raw}, 5, what);
  out.ub(bits, 5);
  out.sb(pair.first.raw, bits);
  out.sb(pair.second.raw, bits);
}

Matrix readMatrix(BitReader& in) {
  in.align();
  Matrix m;
  // Scale, then rotation, then translation: this order is fixed, and writeMatrix emits the same
  // order.
  if (in.flag()) {
    m.scale = readFixedPair(in);
  }
  if (in.flag()) {
    m.rotate = readFixedPair(in);
  }
  // Translation is always present, so its width is read even when both optional pairs are absent.
  const unsigned bits = in.ub(5);
  m.translateX = in.sb(bits);
  m.translateY = in.sb(bits);
  in.align();
  return m;
}

void writeMatrix(BitWriter& out, const Matrix& matrix) {
  out.align();
  out.flag(matrix.scale.has_value());
  if (matrix.scale) {
    writeFixedPair(out, *matrix.scale, "MATRIX scale");
  }
  out.flag(matrix.rotate.has_value());
  if (matrix.rotate) {
    writeFixedPair(out, *matrix.rotate, "MATRIX rotation");
  }
  const unsigned bits = countFor({matrix.translateX, matrix.translateY}, 5, "MATRIX translation");
  out.ub(bits, 5);
  out.sb(matrix.translateX, bits);
  out.sb(matrix.translateY, bits);
  out.align();
}

ColorTransform readColorTransform(BitReader& in) {
  in.align();
  // The add flag precedes the mult flag, yet the mult terms are read before the add terms; the
  // writer keeps both orders.
  const bool hasAdd = in.flag();
  const bool hasMult = in.flag();
  // One 4-bit width covers all present terms of both sets.
  const unsigned bits = in.ub(4);
  const auto terms = [&] {
    ColorTransform::Terms t;
    t.r = static_cast<std::int16_t>(in.sb(bits));
    t.g = static_cast<std::int16_t>(in.sb(bits));
    t.b = static_cast<std::int16_t>(in.sb(bits));
    t.a = static_cast<std::int16_t>(in.sb(bits));
    return t;
  };
  ColorTransform c;
  if (hasMult) {
    c.mult = terms();
  }
  if (hasAdd) {
    c.add = terms();
  }
  in.align();
  return c;
}

void writeColorTransform(BitWriter& out, const ColorTransform& transform) {
  out.align();
  // Absent sets are measured as default Terms so one countFor call covers all eight slots; only
  // the present sets are written.
  const ColorTransform::Terms none;
  const auto& m = transform.mult ? *transform.mult : none;
  const auto& a = transform.add ? *transform.add : none;
  const unsigned bits = countFor({m.r, m.g, m.b, m.a, a.r, a.g, a.b, a.a}, 4, "colour transform");
  out.flag(transform.add.has_value());
  out.flag(transform.mult.has_value());
  out.ub(bits, 4);
  // Multiply terms first, then add terms, the same order readColorTransform reads them.
  for (const auto* t : {transform.mult ? &m : nullptr, transform.add ? &a : nullptr}) {
    if (t != nullptr) {
      out.sb(t->r, bits);
      out.sb(t->g, bits);
      out.sb(t->b, bits);
      out.sb(t->a, bits);
    }
  }
  out.align();
}

}  // namespace swf
