// Reading the bytes and bit fields of one tag body (or of the file header).
//
// A reader covers exactly one slice of the file and never looks outside it:
// every read past the end throws ParseError naming the tag and the absolute
// byte offset. Bit fields are read most significant bit first; byte fields
// start at the next whole byte and are little-endian.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "swf/record_budget.h"
#include "swf/types.h"

namespace swf {

class BitReader {
 public:
  // `base` is the slice's offset in the file; `tagCode` the tag it belongs to.
  // The records read through it, and through its slices, are charged to
  // `budget` (none: no bound, for tests of single records).
  BitReader(std::span<const std::uint8_t> data, std::size_t base, std::uint16_t tagCode,
            RecordBudget* budget = nullptr);

  // Bit fields.
  std::uint32_t ub(unsigned bits);
  std::int32_t sb(unsigned bits);
  bool flag() { return ub(1) != 0; }
  void align();

  // Byte fields (each starts at a whole byte).
  std::uint8_t u8();
  std::uint16_t u16();
  std::int16_t s16();
  std::uint32_t u32();
  float f32();
  std::uint32_t encodedU32();
  std::string string();  // zero-terminated, terminator dropped
  std::string chars(std::size_t count);
  Bytes bytes(std::size_t count);
  Bytes rest();

  // The next `count` bytes as a reader of their own (for the tag `tagCode`);
  // this one skips them.
  BitReader slice(std::size_t count);
  BitReader slice(std::size_t count, std::uint16_t tagCode);

  [[nodiscard]] std::size_t remaining() const;  // whole bytes left after the current one
  [[nodiscard]] std::size_t position() const;   // bytes consumed, counting a started one
  [[nodiscard]] std::size_t offset() const { return base_ + position(); }
  [[nodiscard]] std::uint16_t tagCode() const { return tagCode_; }
  [[nodiscard]] bool atEnd() const { return remaining() == 0; }

  // Before `count` records of type T are decoded: throws unless their room
  // fits in the movie's record budget, and takes it. `what` names them.
  template <class T>
  void charge(std::size_t count, const char* what) {
    chargeBytes(count, sizeof(T), what);
  }
  // As charge, for records whose count the file declares before them:
  // first throws unless the bytes left can hold `count` records of at least
  // `leastBytes` bytes each.
  template <class T>
  void expectRecords(std::size_t count, std::size_t leastBytes, const char* what) {
    expectBytesFor(count, leastBytes, what);
    chargeBytes(count, sizeof(T), what);
  }
  void expectBytesFor(std::size_t count, std::size_t leastBytes, const char* what) const;

  // Throws unless every byte of the slice was used.
  void expectEnd(const char* what) const;
  [[noreturn]] void fail(const std::string& what) const;

 private:
  void need(std::size_t count) const;
  void chargeBytes(std::size_t count, std::size_t size, const char* what);

  std::span<const std::uint8_t> data_;
  std::size_t base_;
  std::uint16_t tagCode_;
  RecordBudget* budget_;
  std::size_t pos_ = 0;  // next whole byte, or the byte being read bit by bit
  unsigned bitPos_ = 0;  // bits already taken from data_[pos_]
};

}  // namespace swf
