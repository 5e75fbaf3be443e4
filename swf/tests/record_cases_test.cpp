// One table of (value, bytes) cases, derived by hand from the format's bit
// layouts, drives both directions: the writer must produce the bytes and the
// reader must give back the value.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "swf/basic_records.h"
#include "swf/bit_reader.h"
#include "swf/bit_writer.h"
#include "swf/overloaded.h"
#include "swf/reader.h"
#include "swf/shape_records.h"
#include "swf/tests/test_support.h"

namespace swf {
namespace {

using testing::hex;

struct EncodedU32 {
  std::uint32_t value = 0;
  bool operator==(const EncodedU32&) const = default;
};

struct ShapeOfVersion {
  Shape shape;
  int version = 1;
  bool operator==(const ShapeOfVersion&) const = default;
};

using Record = std::variant<Rect, Matrix, ColorTransform, EncodedU32, ShapeOfVersion>;

struct RecordCase {
  std::string name;
  Record value;
  Bytes bytes;
};

void PrintTo(const RecordCase& c, std::ostream* os) { *os << c.name; }

Matrix translation(Twips x, Twips y) {
  Matrix m;
  m.translateX = x;
  m.translateY = y;
  return m;
}

Matrix unitScale() {
  Matrix m;
  m.scale = std::pair{Fixed16{65536}, Fixed16{65536}};
  return m;
}

ColorTransform halfAlpha() {
  ColorTransform c;
  c.mult = ColorTransform::Terms{256, 256, 256, 128};
  return c;
}

ColorTransform addOnly() {
  ColorTransform c;
  c.add = ColorTransform::Terms{-255, 0, 10, 0};
  return c;
}

// A red square-ish outline: one solid RGB fill, a move, then a horizontal,
// a vertical and a general edge.
ShapeOfVersion smallShape() {
  Shape s;
  FillStyle red;
  red.color = {255, 0, 0, 255};
  s.fills = {red};
  StyleChange start;
  start.moveTo = std::pair{20, 20};
  start.fillStyle0 = 1;
  s.records = {start, StraightEdge{100, 0}, StraightEdge{0, 100}, StraightEdge{-100, -100}};
  return {s, 1};
}

std::vector<RecordCase> recordCases() {
  return {
      {"RectEmpty", Rect{}, {0x00}},
      // The 550 x 400 stage found in countless movie headers.
      {"Rect550x400",
       Rect{0, 11000, 0, 8000},
       {0x78, 0x00, 0x05, 0x5F, 0x00, 0x00, 0x0F, 0xA0, 0x00}},
      {"Rect320x480",
       Rect{0, 6400, 0, 9600},
       {0x78, 0x00, 0x03, 0x20, 0x00, 0x00, 0x12, 0xC0, 0x00}},
      {"MatrixIdentity", Matrix{}, {0x00}},
      {"MatrixTranslate", translation(20, -20), {0x0C, 0xA5, 0x80}},
      {"MatrixUnitScale", unitScale(), {0xC9, 0x00, 0x00, 0x40, 0x00, 0x00}},
      {"CxformMultOnly", halfAlpha(), {0x69, 0x00, 0x40, 0x10, 0x02, 0x00}},
      {"CxformAddOnly", addOnly(), {0xA6, 0x02, 0x00, 0x05, 0x00, 0x00}},
      {"CxformNone", ColorTransform{}, {0x00}},
      {"EncodedU32Zero", EncodedU32{0}, {0x00}},
      {"EncodedU32OneByte", EncodedU32{127}, {0x7F}},
      {"EncodedU32TwoBytes", EncodedU32{128}, {0x80, 0x01}},
      {"EncodedU32Three", EncodedU32{300}, {0xAC, 0x02}},
      {"EncodedU32Max", EncodedU32{0xFFFFFFFF}, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}},
      {"SmallShape",
       smallShape(),
       {0x01, 0x00, 0xFF, 0x00, 0x00,  // one solid RGB fill
        0x00,                          // no lines
        0x10,                          // 1 fill bit, 0 line bits
        0x0C, 0xCA, 0x29, 0xD8, 0x64, 0xD9, 0x64, 0xDB, 0x39, 0x38, 0x00}},
  };
}

Bytes encode(const Record& record) {
  BitWriter out;
  std::visit(Overloaded{
                 [&](const Rect& r) { writeRect(out, r); },
                 [&](const Matrix& m) { writeMatrix(out, m); },
                 [&](const ColorTransform& c) { writeColorTransform(out, c); },
                 [&](const EncodedU32& e) { out.encodedU32(e.value); },
                 [&](const ShapeOfVersion& s) { writeShapeWithStyle(out, s.shape, s.version); },
             },
             record);
  return out.take();
}

// Reads the same kind of record as `like` from `bytes`, which it must use up.
Record decode(const Bytes& bytes, const Record& like) {
  BitReader in(bytes, 0, kNoTag);
  Record out =
      std::visit(Overloaded{
                     [&](const Rect&) -> Record { return readRect(in); },
                     [&](const Matrix&) -> Record { return readMatrix(in); },
                     [&](const ColorTransform&) -> Record { return readColorTransform(in); },
                     [&](const EncodedU32&) -> Record { return EncodedU32{in.encodedU32()}; },
                     [&](const ShapeOfVersion& s) -> Record {
                       return ShapeOfVersion{readShapeWithStyle(in, s.version), s.version};
                     },
                 },
                 like);
  in.expectEnd("the record");
  return out;
}

class RecordBytes : public ::testing::TestWithParam<RecordCase> {};

TEST_P(RecordBytes, WriterProducesTheBytes) {
  const auto& c = GetParam();
  EXPECT_EQ(hex(encode(c.value)), hex(c.bytes));
}

TEST_P(RecordBytes, ReaderGivesBackTheValue) {
  const auto& c = GetParam();
  EXPECT_TRUE(decode(c.bytes, c.value) == c.value) << "bytes " << hex(c.bytes);
}

INSTANTIATE_TEST_SUITE_P(Table, RecordBytes, ::testing::ValuesIn(recordCases()),
                         [](const auto& tpi) { return tpi.param.name; });

}  // namespace
}  // namespace swf

namespace swf {
namespace {

// A movie may hold shape records by the million: each must stay small (the
// new style arrays of a style change live apart).
TEST(ShapeRecords, StaySmallInMemory) { EXPECT_LE(sizeof(ShapeRecord), 40U); }

}  // namespace
}  // namespace swf
