// Files the reader must refuse with ParseError naming the tag and the byte,
// and movies the writer must refuse rather than store wrongly.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "swf/reader.h"
#include "swf/testing/sample_movies.h"
#include "swf/tests/test_support.h"
#include "swf/writer.h"

namespace swf {
namespace {

using testing::hex;
using testing::movieWith;

// The header of a 320 x 480 movie takes 21 bytes; tags start there.
constexpr std::size_t kFirstTag = 21;

// Builds a tag header by hand: a little-endian word of code << 6 | length, where length 0x3F means
// a 32-bit length follows. rawTag(28, {1, 0}) gives 02 07 01 00. Bodies of 63 bytes or more always
// take the long form, as 63 itself is the marker.
Bytes rawTag(std::uint16_t code, const Bytes& body, bool longForm = false) {
  Bytes out;
  const std::size_t shortLength = longForm || body.size() >= 63 ? 0x3F : body.size();
  const auto word = static_cast<std::uint16_t>((code << 6) | shortLength);
  out.push_back(static_cast<std::uint8_t>(word & 0xFF));
  out.push_back(static_cast<std::uint8_t>(word >> 8));
  if (shortLength == 0x3F) {
    for (int i = 0; i < 4; ++i) {
      out.push_back(static_cast<std::uint8_t>(body.size() >> (8 * i)));
    }
  }
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

// The End tag: code 0, length 0.
const Bytes kEnd = {0x00, 0x00};

// Writes the 32-bit little-endian file length into header bytes 4 to 7; 300 becomes 2c 01 00 00.
// The file must already hold at least 8 bytes.
void setLength(Bytes& file, std::size_t length) {
  for (int i = 0; i < 4; ++i) {
    file[4 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(length >> (8 * i));
  }
}

// A header with the right length, then `tags` as given (End included or not).
Bytes rawMovie(const std::vector<Bytes>& tags) {
  // Only the writer's header survives; its tags are replaced by the hand-made ones and the length
  // is recomputed over them.
  Bytes file = writeMovie(movieWith({}));
  file.resize(kFirstTag);
  for (const auto& t : tags) {
    file.insert(file.end(), t.begin(), t.end());
  }
  setLength(file, file.size());
  return file;
}

Bytes join(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const auto& p : parts) {
    out.insert(out.end(), p.begin(), p.end());
  }
  return out;
}

// One file the reader must refuse, with the tag and byte range its ParseError must report.
struct BadFile {
  std::string name;
  Bytes file;
  // kNoTag where the failure lies outside any tag body, such as in the header or in a tag header.
  std::uint16_t tagCode;
  std::size_t firstOffset;  // the error's byte lies in [firstOffset, lastOffset]
  std::size_t lastOffset;
  std::string fragment;  // part of the message
};

void PrintTo(const BadFile& c, std::ostream* os) { *os << c.name; }

// Header cases damage a real written movie so only the one field under test is wrong.
std::vector<BadFile> badFiles() {
  const Bytes small = writeMovie(samples::smallMovie());
  std::vector<BadFile> cases;

  cases.push_back({"Empty", {}, kNoTag, 0, 0, "truncated"});
  // The cut may be reported anywhere up to the point where data ran out.
  cases.push_back(
      {"TruncatedHeader", Bytes(small.begin(), small.begin() + 10), kNoTag, 0, 10, "truncated"});
  // Changing only the first signature byte leaves the rest of a valid file, so the refusal must
  // come from the signature.
  Bytes compressed = small;
  compressed[0] = 'C';
  cases.push_back({"CompressedCws", compressed, kNoTag, 0, 3, "compressed"});
  Bytes lzma = small;
  lzma[0] = 'Z';
  cases.push_back({"CompressedZws", lzma, kNoTag, 0, 3, "compressed"});
  cases.push_back({"NotAnSwf", Bytes{'G', 'I', 'F', '8', '9', 'a', 0, 0}, kNoTag, 0, 3, "FWS"});
  Bytes longer = small;
  setLength(longer, small.size() + 10);
  // Both length mismatches must be reported at byte 8, just past the length field.
  cases.push_back({"LengthSaysMore", longer, kNoTag, 8, 8, "file length"});
  Bytes extra = small;
  extra.push_back(0);
  cases.push_back({"LengthSaysLess", extra, kNoTag, 8, 8, "file length"});

  // A RemoveObject2 whose header claims 40 bytes where 2 follow, then End.
  cases.push_back({"TagLengthPastEnd",
                   rawMovie({Bytes{static_cast<std::uint8_t>((28 << 6 | 40) & 0xFF),
                                   static_cast<std::uint8_t>((28 << 6 | 40) >> 8), 1, 0},
                             kEnd}),
                   28, kFirstTag, kFirstTag, "runs past the end"});
  // A long-form header whose 32-bit length far exceeds the file; the reported code is whatever the
  // header names, not a known tag.
  cases.push_back({"LongTagLengthPastEnd",
                   rawMovie({Bytes{0xFF, 0x0F, 0xF0, 0xFF, 0xFF, 0xFF, 1, 2, 3}, kEnd}), 63,
                   kFirstTag, kFirstTag, "runs past the end"});
  // A complete empty tag, then a single byte where a 2-byte header should be.
  cases.push_back({"TruncatedTagHeader", rawMovie({rawTag(1, {}), Bytes{0x40}}), kNoTag,
                   kFirstTag + 2, kFirstTag + 3, "truncated"});
  // A long-form header whose 4-byte length is cut off after 2 bytes.
  cases.push_back({"TruncatedLongLength", rawMovie({Bytes{0x7F, 0x00, 0x10, 0x00}}), kNoTag,
                   kFirstTag, kFirstTag + 4, "truncated"});
  // The movie just stops after a tag; the error sits where the next header would begin.
  cases.push_back({"MissingEnd", rawMovie({rawTag(1, {})}), kNoTag, kFirstTag + 2, kFirstTag + 2,
                   "missing End"});
  cases.push_back({"BytesAfterEnd", rawMovie({kEnd, Bytes{0x40, 0x00}}), kNoTag, kFirstTag + 2,
                   kFirstTag + 2, "left over"});
  // End carrying one body byte is refused with End's own code 0.
  cases.push_back(
      {"EndWithBody", rawMovie({rawTag(0, {7})}), 0, kFirstTag, kFirstTag + 3, "left over"});
  // One byte more than the two a RemoveObject2 reads.
  cases.push_back({"BodyNotUsedUp", rawMovie({rawTag(28, {1, 0, 9}), kEnd}), 28, kFirstTag,
                   kFirstTag + 5, "left over"});

  // DefineText: id, empty bounds, identity matrix, then 40 glyph bits.
  cases.push_back({"GlyphBitsOver32", rawMovie({rawTag(11, {1, 0, 0, 0, 40, 8, 0}), kEnd}), 11,
                   kFirstTag, kFirstTag + 9, "glyph bits 40"});
  // The same body under tag 33, this time with an advance width over 32.
  cases.push_back({"AdvanceBitsOver32", rawMovie({rawTag(33, {1, 0, 0, 0, 8, 33, 0}), kEnd}), 33,
                   kFirstTag, kFirstTag + 9, "advance bits 33"});

  // DefineSprite 5 with one frame; its PlaceObject2 claims 50 bytes.
  const Bytes overrun = join({Bytes{5, 0, 1, 0}, Bytes{0xB2, 0x06, 0x02, 0x01, 0x00}, kEnd});
  // The sprite's inner tag begins after the outer 2-byte header and the sprite's 4 bytes of id and
  // frame count; the error names the inner tag's code 26 at its absolute file offset.
  const std::size_t innerTag = kFirstTag + 2 + 4;
  cases.push_back({"SpriteTagsOverrun", rawMovie({rawTag(39, overrun), kEnd}), 26, innerTag,
                   innerTag, "runs past the end"});
  // Sprites need their own End, checked separately from the movie's.
  cases.push_back({"SpriteWithoutEnd",
                   rawMovie({rawTag(39, join({Bytes{5, 0, 1, 0}, rawTag(1, {})})), kEnd}), 39,
                   kFirstTag + 2, kFirstTag + 10, "missing End"});
  cases.push_back({"SpriteBytesAfterEnd",
                   rawMovie({rawTag(39, join({Bytes{5, 0, 1, 0}, kEnd, Bytes{1}})), kEnd}), 39,
                   kFirstTag + 2, kFirstTag + 11, "left over"});
  // The error names the inner tag, code 9, not the sprite around it.
  cases.push_back(
      {"DefinitionInsideSprite",
       rawMovie({rawTag(39, join({Bytes{5, 0, 1, 0}, rawTag(9, {1, 2, 3}), kEnd})), kEnd}), 9,
       kFirstTag + 6, kFirstTag + 11, "not allowed inside a sprite"});
  cases.push_back(
      {"SpriteInsideSprite",
       rawMovie(
           {rawTag(39, join({Bytes{5, 0, 1, 0}, rawTag(39, {6, 0, 0, 0, 0, 0}), kEnd})), kEnd}),
       39, kFirstTag + 6, kFirstTag + 16, "not allowed inside a sprite"});

  // DefineShape 1: id, empty bounds, one fill of type 0x20.
  cases.push_back({"UnknownFillType", rawMovie({rawTag(2, {1, 0, 0, 1, 0x20, 0, 0}), kEnd}), 2,
                   kFirstTag, kFirstTag + 9, "fill style type 32"});
  // The same shape cut inside its solid colour.
  cases.push_back({"ShapeCutShort", rawMovie({rawTag(2, {1, 0, 0, 1, 0x00, 0xFF, 0xFF}), kEnd}), 2,
                   kFirstTag, kFirstTag + 9, "truncated"});
  // Records that run off the end of the body in the middle of a bit field.
  cases.push_back({"ShapeRecordsCutShort", rawMovie({rawTag(2, {1, 0, 0, 0, 0, 0x10, 0xFF}), kEnd}),
                   2, kFirstTag, kFirstTag + 9, "truncated"});
  // A style change with the new-styles flag, which this shape version can't carry.
  cases.push_back({"NewStylesInShape1",
                   rawMovie({rawTag(2, {1, 0, 0, 0, 0, 0x00, 0x40, 0, 0, 0}), kEnd}), 2, kFirstTag,
                   kFirstTag + 12, "new styles"});

  // These features are refused with a message naming them rather than read.
  cases.push_back({"ClipActions", rawMovie({rawTag(26, {0x80, 1, 0}), kEnd}), 26, kFirstTag,
                   kFirstTag + 5, "clip actions"});
  cases.push_back({"FilterList", rawMovie({rawTag(70, {0x00, 0x01, 1, 0}), kEnd}), 70, kFirstTag,
                   kFirstTag + 6, "filter"});
  cases.push_back({"ImageWithoutClassName", rawMovie({rawTag(70, {0x02, 0x10, 1, 0, 3, 0}), kEnd}),
                   70, kFirstTag, kFirstTag + 8, "class name"});
  cases.push_back({"ButtonReservedBits",
                   rawMovie({rawTag(34, {1, 0, 0, 0, 0, 0xC1, 1, 0, 1, 0, 0, 0, 0}), kEnd}), 34,
                   kFirstTag, kFirstTag + 15, "reserved"});
  // A button whose action offset disagrees with where its records end.
  cases.push_back({"ButtonActionOffsetWrong",
                   rawMovie({rawTag(34, {1, 0, 0, 9, 0, 0x01, 1, 0, 1, 0, 0, 0, 0, 0xAA}), kEnd}),
                   34, kFirstTag, kFirstTag + 16, "action offset"});

  // DefineFont3 flags without wide codes.
  cases.push_back({"FontWithoutWideCodes", rawMovie({rawTag(75, {1, 0, 0x00, 1, 0, 0, 0}), kEnd}),
                   75, kFirstTag, kFirstTag + 9, "wide codes"});
  // Two glyphs whose second offset goes back before the first.
  cases.push_back({"FontOffsetsBackwards",
                   rawMovie({rawTag(75, {1, 0, 0x04, 1, 0,    2, 0,    6, 0,    5, 0,
                                         8, 0, 0x10, 0, 0x10, 0, 0x41, 0, 0x42, 0}),
                             kEnd}),
                   75, kFirstTag, kFirstTag + 25, "backwards"});
  // The first offset must point just past the offset table itself.
  cases.push_back(
      {"FontFirstGlyphMisplaced",
       rawMovie({rawTag(75, {1, 0, 0x04, 1, 0, 1, 0, 6, 0, 6, 0, 0x10, 0, 0x41, 0}), kEnd}), 75,
       kFirstTag, kFirstTag + 20, "offset table"});
  // Each zone record must hold exactly two zones; here it declares 3.
  cases.push_back(
      {"ZoneRecordNotTwo",
       rawMovie({rawTag(73, {1, 0, 0x40, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3}), kEnd}), 73,
       kFirstTag, kFirstTag + 6, "3 zones"});
  cases.push_back({"StringWithoutZero", rawMovie({rawTag(43, {'a', 'b'}), kEnd}), 43, kFirstTag,
                   kFirstTag + 4, "terminating zero"});
  // Five 0xFF/0x7F bytes give an encoded value wider than 32 bits inside a tag, reported with the
  // tag's code 86.
  cases.push_back({"EncodedU32TooLong",
                   rawMovie({rawTag(86, {0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0}), kEnd}), 86, kFirstTag,
                   kFirstTag + 8, "EncodedU32"});

  // Counts declared before their records, more than the bytes left hold:
  // refused before any room is taken for them.
  const auto overdeclared = [&](const char* name, std::uint16_t code, const Bytes& body,
                                const char* fragment) {
    // lastOffset spans the whole tag, its 2-byte short header included, since every body here is
    // under 63 bytes.
    cases.push_back({name, rawMovie({rawTag(code, body), kEnd}), code, kFirstTag,
                     kFirstTag + 2 + body.size(), fragment});
  };
  overdeclared("FillStylesOverdeclared", 22, {1, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0},
               "65535 fill styles declared");
  overdeclared("LineStylesOverdeclared", 22, {1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0},
               "65535 line styles declared");
  overdeclared("GradientOverdeclared", 2, {1, 0, 0, 1, 0x10, 0, 0x0F, 0, 0},
               "15 gradient records declared");
  overdeclared("GlyphsOverdeclared", 75, {1, 0, 0x04, 1, 0, 0xFF, 0xFF, 0, 0, 0, 0},
               "65535 glyphs declared");
  overdeclared("KerningOverdeclared", 75,
               {1, 0, 0x84, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0, 0},
               "65535 kerning pairs declared");
  // The counts come from EncodedU32 fields, so the message shows the full 32-bit value.
  overdeclared("ScenesOverdeclared", 86, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 0, 0},
               "4294967295 scenes declared");
  overdeclared("LabelsOverdeclared", 86, {0, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 0, 0},
               "4294967295 frame labels declared");
  overdeclared("NamedIdsOverdeclared", 76, {0xFF, 0xFF, 1, 0, 0}, "65535 named ids declared");
  overdeclared("EnvelopeOverdeclared", 15, {1, 0, 0x08, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0},
               "255 envelope points declared");
  overdeclared("GlyphEntriesOverdeclared", 11, {1, 0, 0, 0, 8, 8, 0x80, 0xFF, 0, 0, 0},
               "255 glyph entries declared");
  return cases;
}

// Each case runs under its own name, so names must be unique and valid test names.
class MalformedFile : public ::testing::TestWithParam<BadFile> {};

TEST_P(MalformedFile, IsRefusedNamingTagAndOffset) {
  const auto& c = GetParam();
  try {
    readMovie(c.file);
    ADD_FAILURE() << "read without error: " << hex(c.file);
  } catch (const ParseError& e) {
    EXPECT_EQ(e.tagCode(), c.tagCode) << e.what();
    EXPECT_GE(e.offset(), c.firstOffset) << e.what();
    EXPECT_LE(e.offset(), c.lastOffset) << e.what();
    EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << "message: " << e.what();
    // The message must also quote the very offset the error carries, as "at byte N".
    EXPECT_NE(std::string(e.what()).find("at byte " + std::to_string(e.offset())),
              std::string::npos)
        << "message: " << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(Table, MalformedFile, ::testing::ValuesIn(badFiles()),
                         [](const auto& tpi) { return tpi.param.name; });

// Every prefix of a valid movie, its length field made to agree, is refused.
TEST(Truncation, EveryPrefixOfAMovieIsRefused) {
  // Prefixes of 0 to size-1 bytes; the whole file is left out since it must read.
  const Bytes whole = writeMovie(samples::smallMovie());
  for (std::size_t n = 0; n < whole.size(); ++n) {
    Bytes prefix(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(n));
    // Below 8 bytes there is no length field to fix; from 8 on the length agrees, so refusal comes
    // from the cut content, not the length check.
    if (n >= 8) {
      setLength(prefix, n);
    }
    EXPECT_THROW(readMovie(prefix), ParseError) << "prefix of " << n << " bytes";
  }
}

// Any damaged byte either still reads, and then writes and reads back the
// same, or is refused with ParseError: never another failure.
TEST(Corruption, EveryDamagedByteIsReadOrRefused) {
  const Bytes whole = writeMovie(samples::smallMovie());
  int refused = 0;
  // Starts past the signature, version and length, which the table covers; each byte gets its low
  // bit, high bit and all bits flipped.
  for (std::size_t i = 8; i < whole.size(); ++i) {
    for (const std::uint8_t mask : std::array<std::uint8_t, 3>{0x01, 0x80, 0xFF}) {
      Bytes damaged = whole;
      damaged[i] = static_cast<std::uint8_t>(damaged[i] ^ mask);
      try {
        const Movie movie = readMovie(damaged);
        const Bytes rewritten = writeMovie(movie);
        // Compared with the rewritten bytes, not the damaged ones, since damage the reader accepts
        // need not be in the writer's form; a second round trip must be stable.
        EXPECT_EQ(writeMovie(readMovie(rewritten)), rewritten) << "byte " << i;
      } catch (const ParseError&) {
        ++refused;
      }
    }
  }
  // At least one damaged byte must be refused, or the loop checked nothing but round trips.
  EXPECT_GT(refused, 0);
}

// A movie the writer must refuse, with part of the WriteError message expected.
struct BadMovie {
  std::string name;
  Movie movie;
  std::string fragment;
};

void PrintTo(const BadMovie& c, std::ostream* os) { *os << c.name; }

// Starts from a valid version-3 shape, one default fill selected by a style change and one edge,
// and applies `change` so each case breaks a single rule.
Tag shapeWith(const std::function<void(DefineShape&)>& change) {
  DefineShape s;
  s.version = 3;
  s.id = 1;
  FillStyle fill;
  s.shape.fills = {fill};
  StyleChange sc;
  sc.fillStyle0 = 1;
  s.shape.records = {sc, StraightEdge{10, 10}};
  change(s);
  return Tag{s};
}

std::vector<BadMovie> badMovies() {
  std::vector<BadMovie> cases;
  // Wraps each bad tag alone in an otherwise valid movie.
  const auto add = [&](std::string name, Tag tag, std::string fragment) {
    cases.push_back({std::move(name), movieWith({std::move(tag)}), std::move(fragment)});
  };
  // Version 1 stores colours without alpha, so a non-opaque fill can't be written.
  add("AlphaInRgbShape", shapeWith([](DefineShape& s) {
        s.version = 1;
        s.shape.fills[0].color.a = 10;
      }),
      "alpha");
  add("EmptyStyleChange",
      shapeWith([](DefineShape& s) { s.shape.records.emplace_back(StyleChange{}); }),
      "empty style change");
  add("ShapeVersion5", shapeWith([](DefineShape& s) { s.version = 5; }), "version 5");
  add("EdgeTooWide", shapeWith([](DefineShape& s) {
        s.shape.records.emplace_back(StraightEdge{70000, 0});
      }),
      "17 bits");
  // 16 gradient records where the message allows at most 15 colours.
  add("GradientOf16", shapeWith([](DefineShape& s) {
        s.shape.fills[0].type = FillType::LinearGradient;
        s.shape.fills[0].gradient.records.resize(16);
      }),
      "15 colours");
  add("FocalPointOnLinear", shapeWith([](DefineShape& s) {
        s.shape.fills[0].type = FillType::LinearGradient;
        s.shape.fills[0].gradient.focalPoint = Fixed8{1};
      }),
      "focal point");
  // A join style is only stored by LINESTYLE2, which this shape version lacks.
  add("LineStyle2InShape3", shapeWith([](DefineShape& s) {
        LineStyle l;
        l.joinStyle = 1;
        s.shape.lines = {l};
      }),
      "LINESTYLE2");
  PlaceObject v2;
  v2.depth = 1;
  v2.className = "A";
  add("ClassNameInPlaceObject2", Tag{v2}, "PlaceObject3 only");
  DefineFont3 font;
  font.glyphs = {samples::squareGlyph(100)};
  add("FontWithoutCodes", Tag{font}, "one code per glyph");
  // 4000 ever larger glyphs push the glyph offsets past what 16-bit offsets hold.
  DefineFont3 narrow;
  for (int i = 0; i < 4000; ++i) {
    narrow.glyphs.push_back(samples::squareGlyph(30000 + i));
    narrow.codes.push_back(static_cast<std::uint16_t>(i));
  }
  add("FontNeedsWideOffsets", Tag{narrow}, "wide offsets");
  add("LabelWithZero", Tag{FrameLabel{std::string("a\0b", 3), false}}, "zero byte");
  // End is written after the last tag, so an explicit one is refused.
  add("EndAsUnknown", Tag{UnknownTag{0, {}}}, "End is implicit");
  // The header word keeps 10 bits for the code, so 1023 is the largest.
  add("CodeOver1023", Tag{UnknownTag{1024, {}}}, "10 bits");
  DefineSprite sprite;
  sprite.tags = {shapeWith([](DefineShape&) {})};
  add("ShapeInSprite", Tag{sprite}, "not allowed inside a sprite");
  // A single default record shown in no button state.
  DefineButton2 button;
  button.records.resize(1);
  add("ButtonRecordInNoState", Tag{button}, "no state");
  DefineEditText text;
  text.fontHeight = 200;
  add("HeightWithoutFont", Tag{text}, "font height without a font");
  DefineBitsJpeg jpeg2;
  jpeg2.version = 2;
  jpeg2.jpegData = {0xFF, 0xD8};
  jpeg2.alphaData = {0x78, 0x9C};
  add("AlphaPlaneInJpeg2", Tag{jpeg2}, "DefineBitsJPEG3 only");
  return cases;
}

class UnwritableMovie : public ::testing::TestWithParam<BadMovie> {};

// Any exception other than WriteError escapes and fails the case.
TEST_P(UnwritableMovie, IsRefusedByTheWriter) {
  try {
    writeMovie(GetParam().movie);
    ADD_FAILURE() << "written without error";
  } catch (const WriteError& e) {
    EXPECT_NE(std::string(e.what()).find(GetParam().fragment), std::string::npos)
        << "message: " << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(Table, UnwritableMovie, ::testing::ValuesIn(badMovies()),
                         [](const auto& tpi) { return tpi.param.name; });

}  // namespace
}  // namespace swf
