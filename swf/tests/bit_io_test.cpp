// The bit reader and writer against each other and against the edges of
// their buffers.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "swf/bit_reader.h"
#include "swf/bit_writer.h"
#include "swf/reader.h"
#include "swf/tests/test_support.h"
#include "swf/writer.h"

namespace swf {
namespace {

using testing::hex;

// One row per value: the fewest bits an unsigned field and a signed (two's complement) field need
// to hold it, so 1 needs 1 unsigned bit but 2 signed bits to leave room for the sign.
struct WidthCase {
  std::int64_t value;
  unsigned unsignedWidth;  // 0 where the value is negative
  // 0 where the value lies above the int32 range, as for 4294967295; that width is never checked.
  unsigned signedWidth;
};

TEST(BitWidths, FewestBitsThatHoldTheValue) {
  const std::vector<WidthCase> cases = {
      {0, 0, 0},
      {1, 1, 2},
      {-1, 0, 1},
      {2, 2, 3},
      {-2, 0, 2},
      {127, 7, 8},
      {-128, 0, 8},
      {128, 8, 9},
      {6400, 13, 14},
      {9600, 14, 15},
      {65536, 17, 18},
      {-65536, 0, 17},
      {2147483647, 31, 32},
      {-2147483648LL, 0, 32},
      {4294967295LL, 32, 0},
  };
  // Values outside a type's range are skipped rather than cast, since the cast would change the
  // value being measured.
  for (const auto& c : cases) {
    if (c.value >= 0) {
      EXPECT_EQ(unsignedBits(static_cast<std::uint32_t>(c.value)), c.unsignedWidth)
          << "value " << c.value;
    }
    // 4294967295 fails this test, so only its unsigned width is checked.
    if (c.value <= 2147483647LL) {
      EXPECT_EQ(signedBits(static_cast<std::int32_t>(c.value)), c.signedWidth)
          << "value " << c.value;
    }
  }
}

// The fields total 139 bits, 18 bytes with 5 bits of padding, so most of them straddle byte
// boundaries; the zero-width fields write nothing and must read back as 0.
TEST(BitFields, MixedWidthsCrossByteBoundariesAndReadBack) {
  struct Field {
    bool isSigned;
    std::int64_t value;
    unsigned bits;
  };
  const std::vector<Field> fields = {
      {false, 1, 1},          {false, 5, 3},           {true, -3, 3},
      {false, 0x3FF, 10},     {true, -65536, 17},      {false, 0, 0},
      {true, 0, 0},           {false, 0xFFFFFFFF, 32}, {true, -2147483648LL, 32},
      {true, 2147483647, 32}, {false, 0x2A, 7},        {true, 1, 2},
  };
  BitWriter out;
  for (const auto& f : fields) {
    if (f.isSigned) {
      out.sb(static_cast<std::int32_t>(f.value), f.bits);
    } else {
      out.ub(static_cast<std::uint32_t>(f.value), f.bits);
    }
  }
  const Bytes bytes = out.take();
  // Base offset 0 and no tag: errors here would report plain offsets into `bytes`.
  BitReader in(bytes, 0, kNoTag);
  for (const auto& f : fields) {
    // Both kinds are widened to int64 so 0xFFFFFFFF and -2147483648 compare exactly with the table
    // values.
    const std::int64_t got = f.isSigned ? std::int64_t{in.sb(f.bits)} : std::int64_t{in.ub(f.bits)};
    EXPECT_EQ(got, f.value) << f.bits << "-bit field in " << hex(bytes);
  }
  // atEnd must count the final padded byte as used.
  EXPECT_TRUE(in.atEnd()) << in.remaining() << " bytes left in " << hex(bytes);
}

// Byte-sized fields first pad to a whole byte: the single 1 bit becomes 80, multi-byte values land
// little-endian, the string keeps its zero terminator.
TEST(BitFields, ByteFieldsStartOnTheNextWholeByte) {
  BitWriter out;
  out.ub(1, 1);
  out.u16(0xBEEF);
  out.ub(3, 2);
  out.u32(0x01020304);
  out.string("ab");
  out.f32(1.5F);
  EXPECT_EQ(hex(out.data()), "80 ef be c0 04 03 02 01 61 62 00 00 00 c0 3f");

  BitReader in(out.data(), 0, kNoTag);
  EXPECT_EQ(in.ub(1), 1U);
  EXPECT_EQ(in.u16(), 0xBEEF);
  EXPECT_EQ(in.ub(2), 3U);
  EXPECT_EQ(in.u32(), 0x01020304U);
  EXPECT_EQ(in.string(), "ab");
  EXPECT_EQ(in.f32(), 1.5F);
  EXPECT_TRUE(in.atEnd());
}

// 8 needs 4 unsigned bits; a 3-bit signed field holds -4 to 3; 33 is wider than any field; a
// string with an inner zero can't be written zero-terminated.
TEST(BitFields, WriterRefusesValuesWiderThanTheirField) {
  BitWriter out;
  EXPECT_THROW(out.ub(8, 3), WriteError);
  EXPECT_THROW(out.sb(4, 3), WriteError);
  EXPECT_THROW(out.sb(-5, 3), WriteError);
  EXPECT_THROW(out.ub(1, 33), WriteError);
  EXPECT_THROW(out.string(std::string("a\0b", 3)), WriteError);
}

// Every read past the slice throws with the slice's tag and the absolute
// offset where the read began to fail.
TEST(BitReaderLimits, ReadsPastTheSliceThrowWithTagAndOffset) {
  const Bytes data = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06};
  // Each lambda fails a different way inside the 4-byte slice: 6 bytes wanted, 9 bits after all 4
  // bytes, no zero anywhere in the data, a width over 32, 5 bytes wanted.
  const std::vector<std::pair<const char*, void (*)(BitReader&)>> reads = {
      {"u32 after u16",
       [](BitReader& r) {
         r.u16();
         r.u32();
       }},
      {"bits after the end",
       [](BitReader& r) {
         r.bytes(4);
         r.ub(9);
       }},
      {"string without zero", [](BitReader& r) { r.string(); }},
      {"33-bit field", [](BitReader& r) { r.ub(33); }},
      {"bytes past the end", [](BitReader& r) { r.bytes(5); }},
  };
  for (const auto& [name, read] : reads) {
    // Made fresh for each read; the whole buffer says tag 26 and starts at offset 100, so a
    // reported 32 shows the slice's own tag wins while offsets stay absolute.
    BitReader whole(data, 100, 26);
    BitReader in = whole.slice(4, 32);
    try {
      read(in);
      ADD_FAILURE() << name << ": no error";
    } catch (const ParseError& e) {
      EXPECT_EQ(e.tagCode(), 32) << name;
      EXPECT_GE(e.offset(), 100U) << name;
      EXPECT_LE(e.offset(), 104U) << name << ": " << e.what();
      EXPECT_NE(std::string(e.what()).find("DefineShape3"), std::string::npos) << e.what();
    }
  }
}

// After four bytes with the continuation bit set, a fifth byte may add only 4 more bits; 0x1F sets
// more than that.
TEST(BitReaderLimits, EncodedU32LongerThan32BitsIsRefused) {
  const Bytes tooLong = {0xFF, 0xFF, 0xFF, 0xFF, 0x1F};
  BitReader in(tooLong, 0, 86);
  EXPECT_THROW(in.encodedU32(), ParseError);
}

}  // namespace
}  // namespace swf
