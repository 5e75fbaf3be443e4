// Walks the MPEG audio frames of an MP3 file by their headers, for checking the jingles'
// layout without decoding them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace sound_check {

struct FrameHeader {
  size_t offset = 0;     // of the header in the file
  size_t size = 0;       // header, CRC, side info and main data
  int version_bits = 0;  // 3 = MPEG-1
  int layer_bits = 0;    // 1 = Layer III
  bool has_crc = false;
  int kbps = 0;
  int rate_hz = 0;
  int mode = 0;  // 0 stereo, 1 joint stereo, 2 dual channel, 3 mono
  bool padded = false;
};

struct FrameWalk {
  std::vector<FrameHeader> frames;
  size_t leading_id3v2 = 0;  // bytes of an ID3v2 tag before the first frame
  size_t trailing = 0;       // bytes after the last frame
};

std::vector<uint8_t> readBytes(const std::string& path);

// Frames from the start (after an ID3v2 tag, if any) up to the first bytes that are not a
// valid MPEG-1 Layer III header or not wholly in the file.
FrameWalk walkFrames(const std::vector<uint8_t>& file);

// The CRC-16 that protects a frame: polynomial 0x8005 from 0xffff over the header's last two
// bytes and the side information.
uint16_t frameCrc(const std::vector<uint8_t>& file, const FrameHeader& frame);

}  // namespace sound_check
