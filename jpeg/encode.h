// RGB pixels encoded as a baseline or progressive JPEG. libjpeg's fatal errors come back as
// an exception, never as the process's exit.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace jpeg {

class EncodeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct EncodeOptions {
  int quality = 75;             // libjpeg's scale, 1 to 100
  bool optimizeCoding = false;  // Huffman tables made for this picture: smaller, slower
  bool fullColour = false;      // colour kept at every pixel (4:4:4), not halved (4:2:0)
  // Above 0, a progressive JPEG of that many scans (at most kMostProgressiveScans):
  // the DC of every component, then one AC coefficient of one component a
  // scan, first its high bits, then, past 189 scans, its last bit.
  int progressiveScans = 0;
};

inline constexpr int kMostProgressiveScans = 1 + 2 * 3 * 63;

// `rgb` holds width x height pixels of three bytes, row after row. Throws
// EncodeError when the pixels do not match the size, too many scans are asked
// for, or libjpeg refuses them.
std::vector<std::uint8_t> encodeRgb(int width, int height, std::span<const std::uint8_t> rgb,
                                    const EncodeOptions& options);

}  // namespace jpeg
