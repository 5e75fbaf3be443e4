/*
 * Encodes fields into a growing byte vector as the inverse of BitReader. Bit fields are packed
 * most significant bit first into the last byte, tracked by bitPos_. Every byte field first resets
 * bitPos_, so it starts a fresh byte. unsignedBits and signedBits give the smallest widths callers
 * pass to ub and sb. patchU16, patchU32 and erase edit bytes already written, and take hands the
 * buffer over.
 */
#include "swf/bit_writer.h"

#include <bit>

#include "swf/writer.h"

namespace swf {

// Example: 5 (binary 101) needs 3 bits; 0 needs none.
unsigned unsignedBits(std::uint32_t value) { return static_cast<unsigned>(std::bit_width(value)); }

unsigned signedBits(std::int32_t value) {
  if (value == 0) {
    return 0;
  }
  // For a negative value, ~value gives the magnitude below the sign bit. Example: -4 becomes 3,
  // which needs 2 bits plus a sign bit, 3 in all (range -4..3); 4 needs 3 bits plus a sign bit, 4
  // in all.
  const auto magnitude = static_cast<std::uint32_t>(value < 0 ? ~value : value);
  return unsignedBits(magnitude) + 1;
}

void BitWriter::ub(std::uint32_t value, unsigned bits) {
  // The shift is only evaluated below 32 bits, where it is defined.
  if (bits > 32 || (bits < 32 && (value >> bits) != 0)) {
    throw WriteError("value " + std::to_string(value) + " does not fit " + std::to_string(bits) +
                     " bits");
  }
  while (bits > 0) {
    // A new byte starts zeroed, so bits never written stay zero as padding.
    if (bitPos_ == 0) {
      out_.push_back(0);
    }
    const unsigned room = 8U - (bitPos_ % 8U);
    const unsigned take = bits < room ? bits : room;
    const auto mask = (std::uint64_t{1} << take) - 1U;
    // Takes the highest remaining bits of value first and places them just below the bits already
    // used in the byte.
    const auto chunk = static_cast<std::uint8_t>((value >> (bits - take)) & mask);
    out_.back() = static_cast<std::uint8_t>(out_.back() | (chunk << (room - take)));
    bits -= take;
    bitPos_ = (bitPos_ + take) % 8;
  }
}

void BitWriter::sb(std::int32_t value, unsigned bits) {
  // signedBits guarantees the value fits in two's complement; the mask keeps only its low bits,
  // and 32 is special-cased because 1U << 32 is undefined.
  if (bits > 32 || signedBits(value) > bits) {
    throw WriteError("value " + std::to_string(value) + " does not fit " + std::to_string(bits) +
                     " signed bits");
  }
  const auto raw = static_cast<std::uint32_t>(value);
  ub(bits == 32 ? raw : raw & ((1U << bits) - 1U), bits);
}

// Only resets the bit position: the partly filled byte keeps zero bits after the written ones.
void BitWriter::align() { bitPos_ = 0; }

void BitWriter::u8(std::uint8_t value) {
  align();
  out_.push_back(value);
}

void BitWriter::u16(std::uint16_t value) {
  align();
  out_.push_back(static_cast<std::uint8_t>(value & 0xFF));
  out_.push_back(static_cast<std::uint8_t>(value >> 8));
}

void BitWriter::u32(std::uint32_t value) {
  align();
  for (int i = 0; i < 4; ++i) {
    out_.push_back(static_cast<std::uint8_t>(value & 0xFF));
    value >>= 8;
  }
}

void BitWriter::f32(float value) { u32(std::bit_cast<std::uint32_t>(value)); }

void BitWriter::encodedU32(std::uint32_t value) {
  align();
  // Seven bits per byte, lowest group first, top bit set while more follow: 300 becomes 0xAC 0x02,
  // and 0 still writes one zero byte because of the do-while.
  do {
    auto byte = static_cast<std::uint8_t>(value & 0x7F);
    value >>= 7;
    if (value != 0) {
      byte = static_cast<std::uint8_t>(byte | 0x80);
    }
    out_.push_back(byte);
  } while (value != 0);
}

void BitWriter::string(const std::string& text) {
  // A zero inside would end the string early when it is read back.
  if (text.find('\0') != std::string::npos) {
    throw WriteError("string with a zero byte inside cannot be stored");
  }
  chars(text);
  out_.push_back(0);
}

void BitWriter::bytes(std::span<const std::uint8_t> data) {
  align();
  out_.insert(out_.end(), data.begin(), data.end());
}

void BitWriter::patchU16(std::size_t at, std::uint16_t value) {
  // at() throws std::out_of_range instead of writing past the buffer.
  out_.at(at) = static_cast<std::uint8_t>(value & 0xFF);
  out_.at(at + 1) = static_cast<std::uint8_t>(value >> 8);
}

void BitWriter::patchU32(std::size_t at, std::uint32_t value) {
  for (std::size_t i = 0; i < 4; ++i) {
    out_.at(at + i) = static_cast<std::uint8_t>(value >> (8 * i));
  }
}

void BitWriter::erase(std::size_t at, std::size_t count) {
  // Aligns first so a following bit field starts a fresh byte instead of filling whatever byte is
  // now last.
  align();
  const auto first = out_.begin() + static_cast<std::ptrdiff_t>(at);
  out_.erase(first, first + static_cast<std::ptrdiff_t>(count));
}

Bytes BitWriter::take() {
  align();
  return std::move(out_);
}

}  // namespace swf
