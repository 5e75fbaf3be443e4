// One table of (value, bytes) cases, derived by hand from the format's bit
// layouts, drives both directions: the writer must produce the bytes and the
// reader must give back the value. Records and tag bodies alike (a body
// without its tag header), so that a field read and written in the same
// wrong place or width shows.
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
#include "swf/tag_bodies.h"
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

using Record = std::variant<Rect, Matrix, ColorTransform, EncodedU32, ShapeOfVersion, PlaceObject,
                            DefineEditText, DefineButton2, DefineFont3, SymbolClass>;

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

// A new named object: PlaceObject2 with a character, a matrix and a name.
PlaceObject placeNamed() {
  PlaceObject p;
  p.depth = 3;
  p.characterId = 7;
  p.matrix = translation(20, -20);
  p.name = "llave";
  return p;
}

// A move of what stands at a depth: colour transform, ratio, clip depth.
PlaceObject moveFaded() {
  PlaceObject p;
  p.move = true;
  p.depth = 5;
  p.colorTransform = halfAlpha();
  p.ratio = 300;
  p.clipDepth = 9;
  return p;
}

// PlaceObject3: the class name comes before the character id, the blend
// mode, bitmap caching, visibility and background after the clip depth.
PlaceObject placeOfClass() {
  PlaceObject p;
  p.version = 3;
  p.depth = 1;
  p.characterId = 12;
  p.className = "Llave";
  p.blendMode = 2;
  p.cacheAsBitmap = true;
  p.visible = 1;
  p.backgroundColor = Rgba{0x11, 0x22, 0x33, 0xFF};
  return p;
}

PlaceObject moveScaled3() {
  PlaceObject p;
  p.version = 3;
  p.move = true;
  p.depth = 2;
  p.matrix = unitScale();
  return p;
}

DefineEditText editTextWithEverything() {
  DefineEditText t;
  t.id = 20;
  t.bounds = Rect{0, 2000, 0, 500};
  t.wordWrap = t.multiline = t.readOnly = true;
  t.autoSize = t.noSelect = t.border = t.html = t.useOutlines = true;
  t.fontId = 5;
  t.fontHeight = 240;
  t.textColor = Rgba{0x33, 0x66, 0x99, 0xFF};
  t.maxLength = 40;
  t.layout = EditTextLayout{2, 20, 40, 0, -20};
  t.initialText = "hola";
  return t;
}

// Two records: up, over and down with no transform; the hit area moved,
// faded and with a blend mode.
DefineButton2 buttonOfTwoRecords() {
  DefineButton2 b;
  b.id = 30;
  ButtonRecord face;
  face.up = face.over = face.down = true;
  face.characterId = 31;
  face.depth = 1;
  ButtonRecord hit;
  hit.hitTest = true;
  hit.characterId = 32;
  hit.depth = 2;
  hit.matrix = translation(20, -20);
  hit.colorTransform = halfAlpha();
  hit.blendMode = 1;
  b.records = {face, hit};
  return b;
}

// Track as menu, and actions after the records at the action offset.
DefineButton2 menuButtonWithActions() {
  DefineButton2 b;
  b.id = 40;
  b.trackAsMenu = true;
  ButtonRecord face;
  face.up = true;
  face.characterId = 1;
  face.depth = 1;
  b.records = {face};
  b.actions = {0x00, 0x00, 0x08, 0x00, 0x00};
  return b;
}

// A triangle: a move with fill style 1, a horizontal edge, two general ones.
Shape triangleGlyph() {
  StyleChange start;
  start.moveTo = std::pair{40, -200};
  start.fillStyle1 = 1;
  Shape s;
  s.records = {start, StraightEdge{160, 0}, StraightEdge{-80, 200}, StraightEdge{-80, -200}};
  return s;
}

DefineFont3 boldFontWithLayout() {
  DefineFont3 f;
  f.id = 50;
  f.bold = true;
  f.languageCode = 1;
  f.name = "Jura";
  f.glyphs = {triangleGlyph()};
  f.codes = {'A'};
  f.layout = FontLayout{1000, 200, 20, {240}, {Rect{40, 200, -200, 0}}, {{'A', 'V', -30}}};
  return f;
}

DefineFont3 italicFontWideOffsets() {
  DefineFont3 f;
  f.id = 51;
  f.italic = true;
  f.wideOffsets = true;
  f.glyphs = {triangleGlyph()};
  f.codes = {'A'};
  return f;
}

SymbolClass twoClasses() { return SymbolClass{{{0, "Main"}, {42, "S_42"}}}; }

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
      {"PlaceObject2NewNamed",
       placeNamed(),
       {0x26,                                  // has name, matrix, character
        0x03, 0x00, 0x07, 0x00,                // depth, character
        0x0C, 0xA5, 0x80,                      // the matrix
        0x6C, 0x6C, 0x61, 0x76, 0x65, 0x00}},  // "llave"
      {"PlaceObject2MoveFaded",
       moveFaded(),
       {0x59,                                // has clip depth, ratio, colour transform; move
        0x05, 0x00,                          // depth
        0x69, 0x00, 0x40, 0x10, 0x02, 0x00,  // the colour transform, with alpha
        0x2C, 0x01, 0x09, 0x00}},            // ratio, clip depth
      {"PlaceObject3OfClass",
       placeOfClass(),
       {0x02,  // has character
        0x6E,  // background, visible, class name, bitmap caching, blend mode
        0x01, 0x00, 0x4C, 0x6C, 0x61, 0x76, 0x65, 0x00,  // depth, "Llave"
        0x0C, 0x00,                                      // character
        0x02, 0x01, 0x01,                                // blend mode, caching, visible
        0x11, 0x22, 0x33, 0xFF}},                        // background RGBA
      {"PlaceObject3MoveScaled",
       moveScaled3(),
       {0x05, 0x00,  // has matrix, move; no second flag
        0x02, 0x00, 0xC9, 0x00, 0x00, 0x40, 0x00, 0x00}},
      {"EditTextWithEverything",
       editTextWithEverything(),
       {0x14, 0x00,                                // id
        0x60, 0x00, 0x3E, 0x80, 0x00, 0x0F, 0xA0,  // bounds, 12 bits a field
        0xEF,  // has text, word wrap, multiline, read-only, colour, max length, font
        0x7B,  // auto size, layout, no select, border, HTML, outlines
        0x05, 0x00, 0xF0, 0x00,                    // font, height
        0x33, 0x66, 0x99, 0xFF, 0x28, 0x00,        // colour, max length
        0x02, 0x14, 0x00, 0x28, 0x00, 0x00, 0x00,  // centred, margins, indent
        0xEC, 0xFF,                                // leading -20
        0x00, 0x68, 0x6F, 0x6C, 0x61, 0x00}},      // no variable, "hola"
      {"Button2TwoRecords",
       buttonOfTwoRecords(),
       {0x1E, 0x00, 0x00, 0x00, 0x00,        // id, flags, no actions
        0x07, 0x1F, 0x00, 0x01, 0x00,        // up, over, down: character, depth
        0x00, 0x00,                          // no matrix, no colour transform
        0x28, 0x20, 0x00, 0x02, 0x00,        // blend mode, hit test: character, depth
        0x0C, 0xA5, 0x80,                    // the matrix
        0x69, 0x00, 0x40, 0x10, 0x02, 0x00,  // the colour transform
        0x01, 0x00}},                        // blend mode, end of records
      {"Button2MenuWithActions",
       menuButtonWithActions(),
       {0x28, 0x00, 0x01, 0x0A, 0x00,                    // id, track as menu, actions 10 bytes on
        0x01, 0x01, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00,  // one record, the end
        0x00, 0x00, 0x08, 0x00, 0x00}},                  // the actions as they came
      {"Font3BoldWithLayout",
       boldFontWithLayout(),
       {0x32, 0x00, 0x85, 0x01,              // id; layout, wide codes, bold; Latin
        0x04, 0x4A, 0x75, 0x72, 0x61,        // "Jura"
        0x01, 0x00, 0x04, 0x00, 0x12, 0x00,  // one glyph at 4, the codes at 18
        0x10, 0x15, 0x22, 0x89, 0xC7, 0x71, 0x41, 0xBF,
        0x60, 0xC8, 0xDF, 0xB0, 0x9C, 0x00,                // the triangle
        0x41, 0x00,                                        // 'A'
        0xE8, 0x03, 0xC8, 0x00, 0x14, 0x00, 0xF0, 0x00,    // ascent, descent, leading, advance
        0x48, 0xA1, 0x91, 0x38, 0x00, 0x00,                // the glyph's bounds
        0x01, 0x00, 0x41, 0x00, 0x56, 0x00, 0xE2, 0xFF}},  // 'A' 'V' -30
      {"Font3ItalicWideOffsets",
       italicFontWideOffsets(),
       {0x33, 0x00, 0x0E, 0x00, 0x00,  // id; wide offsets, wide codes, italic; no name
        0x01, 0x00, 0x08, 0x00, 0x00, 0x00, 0x16, 0x00, 0x00, 0x00,  // at 8, codes at 22
        0x10, 0x15, 0x22, 0x89, 0xC7, 0x71, 0x41, 0xBF, 0x60, 0xC8,
        0xDF, 0xB0, 0x9C, 0x00,  // the triangle
        0x41, 0x00}},
      {"SymbolClassTwo",
       twoClasses(),
       {0x02, 0x00, 0x00, 0x00, 0x4D, 0x61, 0x69, 0x6E, 0x00,  // 0 "Main"
        0x2A, 0x00, 0x53, 0x5F, 0x34, 0x32, 0x00}},            // 42 "S_42"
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
                 [&](const PlaceObject& p) { writePlaceObject(out, p); },
                 [&](const DefineEditText& t) { writeDefineEditText(out, t); },
                 [&](const DefineButton2& b) { writeDefineButton2(out, b); },
                 [&](const DefineFont3& f) { writeDefineFont3(out, f); },
                 [&](const SymbolClass& c) { writeSymbolClass(out, c); },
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
                     [&](const PlaceObject& p) -> Record { return readPlaceObject(in, p.version); },
                     [&](const DefineEditText&) -> Record { return readDefineEditText(in); },
                     [&](const DefineButton2&) -> Record { return readDefineButton2(in); },
                     [&](const DefineFont3&) -> Record { return readDefineFont3(in); },
                     [&](const SymbolClass&) -> Record { return readSymbolClass(in); },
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
