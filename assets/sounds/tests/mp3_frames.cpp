/*
 * parseHeader reads one four-byte header at an offset and rejects anything that is not an MPEG-1
 * Layer III frame lying wholly within the file. walkFrames skips a leading ID3v2 tag, hops from
 * header to header by each frame's size until parsing fails, and counts the bytes left over.
 * frameCrc recomputes a frame's checksum from its header and side information.
 */
#include "mp3_frames.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace sound_check {
namespace {

constexpr int kLayer3Kbps[16] = {0,   32,  40,  48,  56,  64,  80,  96,
                                 112, 128, 160, 192, 224, 256, 320, -1};
constexpr int kMpeg1Rates[4] = {44100, 48000, 32000, 0};

bool parseHeader(const std::vector<uint8_t>& file, size_t at, FrameHeader& out) {
  // A frame begins with eleven set sync bits: all of the first byte and the top three of the
  // second.
  if (at + 4 > file.size() || file[at] != 0xff || (file[at + 1] & 0xe0) != 0xe0) {
    return false;
  }
  out.offset = at;
  out.version_bits = (file[at + 1] >> 3) & 3;
  out.layer_bits = (file[at + 1] >> 1) & 3;
  // The protection bit is zero when a CRC follows the header.
  out.has_crc = (file[at + 1] & 1) == 0;
  out.kbps = kLayer3Kbps[file[at + 2] >> 4];
  out.rate_hz = kMpeg1Rates[(file[at + 2] >> 2) & 3];
  out.padded = ((file[at + 2] >> 1) & 1) != 0;
  out.mode = file[at + 3] >> 6;
  if (out.version_bits != 3 || out.layer_bits != 1 || out.kbps <= 0 || out.rate_hz == 0) {
    return false;
  }
  // Integer division: 128 kbps at 44100 Hz gives 18432000 / 44100 = 417 bytes, or 418 when padded.
  out.size = static_cast<size_t>(144000 * out.kbps / out.rate_hz) + (out.padded ? 1 : 0);
  // A frame cut off by the end of the file fails, which ends the walk before it.
  return at + out.size <= file.size();
}

}  // namespace

std::vector<uint8_t> readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    throw std::runtime_error("cannot open " + path);
  }
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

FrameWalk walkFrames(const std::vector<uint8_t>& file) {
  FrameWalk walk;
  size_t at = 0;
  if (file.size() >= 10 && file[0] == 'I' && file[1] == 'D' && file[2] == '3') {
    // The tag size stores seven bits per byte, and the 10-byte tag header comes on top.
    const size_t body = (size_t{file[6]} << 21) | (size_t{file[7]} << 14) | (size_t{file[8]} << 7) |
                        size_t{file[9]};
    walk.leading_id3v2 = 10 + body;
    at = walk.leading_id3v2;
  }
  FrameHeader frame;
  while (parseHeader(file, at, frame)) {
    walk.frames.push_back(frame);
    at += frame.size;
  }
  // min keeps the count at zero when a tag size points past the end of the file.
  walk.trailing = file.size() - std::min(at, file.size());
  return walk;
}

uint16_t frameCrc(const std::vector<uint8_t>& file, const FrameHeader& frame) {
  // Side information is 17 bytes for mono and 32 otherwise.
  const size_t side_info = frame.mode == 3 ? 17 : 32;
  uint16_t crc = 0xffff;
  auto feed = [&crc](uint8_t byte) {
    for (int bit = 7; bit >= 0; --bit) {
      // Bits are fed most significant first; when the outgoing top bit differs from the input bit,
      // the polynomial is folded in.
      const bool top = ((crc >> 15) & 1) != ((byte >> bit) & 1);
      crc = static_cast<uint16_t>(crc << 1);
      if (top) {
        crc ^= 0x8005;
      }
    }
  };
  feed(file[frame.offset + 2]);
  feed(file[frame.offset + 3]);
  for (size_t i = 0; i < side_info; ++i) {
    // Bytes 4 and 5 hold the stored CRC itself, so the side information is read from byte 6 on.
    feed(file[frame.offset + 6 + i]);
  }
  return crc;
}

}  // namespace sound_check
