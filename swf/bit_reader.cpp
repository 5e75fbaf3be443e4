/*
 * Decodes one byte slice of an SWF file field by field. Bit fields advance pos_ and bitPos_ most
 * significant bit first, and every byte field first calls align() to drop the rest of a partly
 * read byte. need() checks bounds before each byte read. Every failure goes through fail(), which
 * throws ParseError with the tag code and the absolute offset base_ + position(). slice() hands
 * out a sub-reader over the next bytes that keeps absolute offsets and shares the same
 * RecordBudget, so all readers built from one movie's reader draw on one allowance.
 */
#include "swf/bit_reader.h"

#include <bit>
#include <cstring>

#include "swf/reader.h"

namespace swf {

BitReader::BitReader(std::span<const std::uint8_t> data, std::size_t base, std::uint16_t tagCode,
                     RecordBudget* budget)
    : data_(data), base_(base), tagCode_(tagCode), budget_(budget) {}

// The offset reported is absolute in the file, because offset() adds base_ to the bytes consumed
// in this slice.
void BitReader::fail(const std::string& what) const { throw ParseError(what, tagCode_, offset()); }

void BitReader::need(std::size_t count) const {
  // Compares against what is left rather than adding count to pos_, so a huge declared count
  // cannot wrap the sum around.
  if (count > data_.size() - pos_) {
    fail("truncated: " + std::to_string(count) + " more bytes needed, " +
         std::to_string(data_.size() - pos_) + " left");
  }
}

// Each pass takes at most the bits left in the current byte and shifts them onto value. Example:
// with 5 bits of a byte already used, ub(5) takes its low 3 bits, then the top 2 of the next byte,
// leaving bitPos_ at 2.
std::uint32_t BitReader::ub(unsigned bits) {
  if (bits > 32) {
    fail("bit field of " + std::to_string(bits) + " bits");
  }
  std::uint32_t value = 0;
  while (bits > 0) {
    if (pos_ >= data_.size()) {
      fail("truncated inside a bit field");
    }
    const unsigned available = 8 - bitPos_;
    const unsigned take = bits < available ? bits : available;
    const unsigned shift = available - take;
    const auto chunk = static_cast<std::uint32_t>((data_[pos_] >> shift) & ((1U << take) - 1U));
    value = (value << take) | chunk;
    bits -= take;
    bitPos_ += take;
    if (bitPos_ == 8) {
      bitPos_ = 0;
      ++pos_;
    }
  }
  return value;
}

std::int32_t BitReader::sb(unsigned bits) {
  const std::uint32_t raw = ub(bits);
  // Zero bits yields 0 and avoids a shift by -1 below; 32 bits already fill the result.
  if (bits == 0 || bits == 32) {
    return static_cast<std::int32_t>(raw);
  }
  // Sign-extends by flipping and subtracting the top bit. Example: sb(4) on 1110 gives raw 14, and
  // (14 ^ 8) - 8 = -2.
  const std::uint32_t sign = 1U << (bits - 1);
  return static_cast<std::int32_t>((raw ^ sign) - sign);
}

void BitReader::align() {
  // Drops the unread low bits of a started byte; on a byte boundary nothing moves.
  if (bitPos_ != 0) {
    bitPos_ = 0;
    ++pos_;
  }
}

std::uint8_t BitReader::u8() {
  align();
  need(1);
  return data_[pos_++];
}

std::uint16_t BitReader::u16() {
  align();
  need(2);
  const auto value = static_cast<std::uint16_t>(data_[pos_] | (data_[pos_ + 1] << 8));
  pos_ += 2;
  return value;
}

std::int16_t BitReader::s16() { return static_cast<std::int16_t>(u16()); }

std::uint32_t BitReader::u32() {
  align();
  need(4);
  std::uint32_t value = 0;
  // Builds from the highest byte down, so data_[pos_] ends up least significant, that is
  // little-endian.
  for (int i = 3; i >= 0; --i) {
    value = (value << 8) | data_[pos_ + static_cast<std::size_t>(i)];
  }
  pos_ += 4;
  return value;
}

// Reinterprets the 32-bit pattern as an IEEE float, with no numeric conversion.
float BitReader::f32() { return std::bit_cast<float>(u32()); }

std::uint32_t BitReader::encodedU32() {
  // Seven bits per byte, lowest group first, continuing while the top bit is set. Example: 0xAC
  // 0x02 gives 0x2C | (2 << 7) = 300.
  std::uint32_t value = 0;
  for (unsigned i = 0; i < 5; ++i) {
    const std::uint8_t byte = u8();
    // The fifth byte lands at bit 28, so only its low 4 bits fit; a larger byte also rules out a
    // continuation bit, which caps the encoding at five bytes.
    if (i == 4 && byte > 0x0F) {
      fail("EncodedU32 longer than 32 bits");
    }
    value |= static_cast<std::uint32_t>(byte & 0x7F) << (7 * i);
    if ((byte & 0x80) == 0) {
      break;
    }
  }
  return value;
}

std::string BitReader::string() {
  align();
  if (pos_ >= data_.size()) {
    fail("string without its terminating zero");
  }
  const auto* begin = data_.data() + pos_;
  // The search stops at the slice end, so a string never runs into the next tag.
  const void* nul = std::memchr(begin, 0, data_.size() - pos_);
  if (nul == nullptr) {
    fail("string without its terminating zero");
  }
  const auto length = static_cast<std::size_t>(static_cast<const std::uint8_t*>(nul) - begin);
  std::string text(reinterpret_cast<const char*>(begin), length);
  // Skips the terminator as well as the text.
  pos_ += length + 1;
  return text;
}

std::string BitReader::chars(std::size_t count) {
  align();
  need(count);
  std::string text(reinterpret_cast<const char*>(data_.data() + pos_), count);
  pos_ += count;
  return text;
}

Bytes BitReader::bytes(std::size_t count) {
  align();
  need(count);
  Bytes out(data_.begin() + static_cast<std::ptrdiff_t>(pos_),
            data_.begin() + static_cast<std::ptrdiff_t>(pos_ + count));
  pos_ += count;
  return out;
}

Bytes BitReader::rest() {
  // Takes everything from the next whole byte to the slice end; on an exhausted slice the result
  // is empty.
  align();
  return bytes(data_.size() - pos_);
}

BitReader BitReader::slice(std::size_t count) { return slice(count, tagCode_); }

BitReader BitReader::slice(std::size_t count, std::uint16_t tagCode) {
  align();
  need(count);
  // The sub-reader's base is this slice's base plus pos_, so its errors report file offsets; it
  // shares budget_, so what it charges counts against the same movie.
  BitReader sub(data_.subspan(pos_, count), base_ + pos_, tagCode, budget_);
  pos_ += count;
  return sub;
}

std::size_t BitReader::remaining() const {
  const std::size_t used = position();
  return used >= data_.size() ? 0 : data_.size() - used;
}

// A partly read byte counts as consumed, so remaining() and expectEnd() ignore its unread bits.
std::size_t BitReader::position() const { return pos_ + (bitPos_ != 0 ? 1 : 0); }

void BitReader::expectBytesFor(std::size_t count, std::size_t leastBytes, const char* what) const {
  // Divides instead of multiplying count by leastBytes, so a huge count cannot overflow. Example:
  // 1000 records of at least 4 bytes with 100 bytes left: 1000 > 25, so it throws. A leastBytes of
  // 0 skips the check.
  if (leastBytes != 0 && count > remaining() / leastBytes) {
    fail(std::to_string(count) + " " + what + " declared, more than the " +
         std::to_string(remaining()) + " bytes left can hold");
  }
}

void BitReader::chargeBytes(std::size_t count, std::size_t size, const char* what) {
  // With no budget nothing is bounded; the message gives the budget's total in whole megabytes,
  // hence the shift by 20.
  if (budget_ != nullptr && !budget_->take(count, size)) {
    fail(std::string(what) + (count > 1 ? " (" + std::to_string(count) + ")" : "") +
         ": the records read from the movie would pass " + std::to_string(budget_->total() >> 20) +
         " MB, the most a movie may decode");
  }
}

void BitReader::expectEnd(const char* what) const {
  if (remaining() != 0) {
    fail(std::to_string(remaining()) + " bytes left over after " + what);
  }
}

}  // namespace swf
