// Writing bytes and bit fields, the mirror of BitReader.
//
// Bit fields go most significant bit first; a byte field first pads the
// current byte with zero bits. A value that does not fit its field throws
// WriteError rather than being cut.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "swf/types.h"

namespace swf {

// Fewest bits that hold `value` as UB / as SB (0 for zero).
unsigned unsignedBits(std::uint32_t value);
unsigned signedBits(std::int32_t value);

class BitWriter {
 public:
  void ub(std::uint32_t value, unsigned bits);
  void sb(std::int32_t value, unsigned bits);
  void flag(bool value) { ub(value ? 1U : 0U, 1); }
  void align();

  void u8(std::uint8_t value);
  void u16(std::uint16_t value);
  void s16(std::int16_t value) { u16(static_cast<std::uint16_t>(value)); }
  void u32(std::uint32_t value);
  void f32(float value);
  void encodedU32(std::uint32_t value);
  void string(const std::string& text);  // zero-terminated; refuses inner zeros
  void bytes(std::span<const std::uint8_t> data);
  void chars(const std::string& text) {
    bytes({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
  }

  // Overwrites an already written little-endian field.
  void patchU16(std::size_t at, std::uint16_t value);
  void patchU32(std::size_t at, std::uint32_t value);
  // Removes already written whole bytes.
  void erase(std::size_t at, std::size_t count);

  [[nodiscard]] std::size_t size() const { return out_.size(); }
  [[nodiscard]] const Bytes& data() const { return out_; }
  Bytes take();

 private:
  Bytes out_;
  unsigned bitPos_ = 0;  // bits used in out_.back(); 0 when byte-aligned
};

}  // namespace swf
