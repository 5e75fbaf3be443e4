#include "jpeg/encode.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "jpeg/error_glue.h"

namespace {

// What a decoder reads back from an encoded picture's header.
struct Header {
  int width = 0;
  int height = 0;
  int lumaSampling = 0;  // the first component's horizontal sampling factor
};

Header readHeader(const std::vector<std::uint8_t>& bytes) {
  jpeg_decompress_struct info{};
  jpeg::ErrorGlue errors;
  info.err = jpeg::attach(errors);
  if (setjmp(errors.jump)) {
    jpeg_destroy_decompress(&info);
    ADD_FAILURE() << "not a readable JPEG: " << errors.message;
    return {};
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  const Header header{static_cast<int>(info.image_width), static_cast<int>(info.image_height),
                      info.comp_info[0].h_samp_factor};
  jpeg_destroy_decompress(&info);
  return header;
}

std::vector<std::uint8_t> gradient(int width, int height) {
  std::vector<std::uint8_t> rgb;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      rgb.push_back(static_cast<std::uint8_t>(x * 7));
      rgb.push_back(static_cast<std::uint8_t>(y * 5));
      rgb.push_back(static_cast<std::uint8_t>((x ^ y) * 3));
    }
  }
  return rgb;
}

TEST(JpegEncode, WritesAPictureOfItsSizeWithTheAskedSampling) {
  const std::vector<std::uint8_t> rgb = gradient(37, 21);
  const std::vector<std::uint8_t> halved = jpeg::encodeRgb(37, 21, rgb, {.quality = 90});
  const std::vector<std::uint8_t> full =
      jpeg::encodeRgb(37, 21, rgb, {.quality = 90, .fullColour = true});
  const Header halvedHeader = readHeader(halved);
  EXPECT_EQ(halvedHeader.width, 37);
  EXPECT_EQ(halvedHeader.height, 21);
  EXPECT_EQ(halvedHeader.lumaSampling, 2);  // colour at half the pixels
  EXPECT_EQ(readHeader(full).lumaSampling, 1);
  ASSERT_GE(halved.size(), 4U);
  EXPECT_EQ(halved.back(), 0xD9);  // ends with its end marker, nothing after it
}

TEST(JpegEncode, OptimizedTablesMakeTheSamePictureSmaller) {
  const std::vector<std::uint8_t> rgb = gradient(64, 64);
  const auto plain = jpeg::encodeRgb(64, 64, rgb, {.quality = 85});
  const auto optimized = jpeg::encodeRgb(64, 64, rgb, {.quality = 85, .optimizeCoding = true});
  EXPECT_LT(optimized.size(), plain.size());
  EXPECT_EQ(jpeg::encodeRgb(64, 64, rgb, {.quality = 85}), plain);  // the same bytes each time
}

TEST(JpegEncode, GrowsPastItsFirstBufferForALargePicture) {
  // Noise does not compress: the output outgrows the first buffer many times.
  std::vector<std::uint8_t> rgb(std::size_t{512} * 512 * 3);
  std::uint32_t state = 1;
  for (std::uint8_t& byte : rgb) {
    state = state * 1664525U + 1013904223U;
    byte = static_cast<std::uint8_t>(state >> 24);
  }
  const auto bytes = jpeg::encodeRgb(512, 512, rgb, {.quality = 100});
  EXPECT_GT(bytes.size(), 256U * 1024U);
  EXPECT_EQ(readHeader(bytes).width, 512);
}

TEST(JpegEncode, ALibjpegFailureIsAnErrorNotAnExit) {
  // Wider than a JPEG may be: libjpeg's fatal error, which by default ends
  // the process.
  constexpr int kTooWide = 70'000;
  const std::vector<std::uint8_t> rgb(static_cast<std::size_t>(kTooWide) * 3, 128);
  try {
    (void)jpeg::encodeRgb(kTooWide, 1, rgb, {});
    FAIL() << "a picture wider than JPEG allows was encoded";
  } catch (const jpeg::EncodeError& e) {
    EXPECT_NE(std::string(e.what()).find("65500"), std::string::npos) << e.what();
  }
  // And the encoder works on afterwards.
  EXPECT_EQ(readHeader(jpeg::encodeRgb(2, 2, gradient(2, 2), {})).width, 2);
}

// Start-of-scan markers: in the coded data every 0xFF is followed by 0x00.
int scanCount(const std::vector<std::uint8_t>& bytes) {
  int scans = 0;
  for (std::size_t i = 0; i + 1 < bytes.size(); ++i) {
    scans += bytes[i] == 0xFF && bytes[i + 1] == 0xDA ? 1 : 0;
  }
  return scans;
}

TEST(JpegEncode, WritesTheAskedNumberOfProgressiveScans) {
  const std::vector<std::uint8_t> rgb = gradient(16, 16);
  EXPECT_EQ(scanCount(jpeg::encodeRgb(16, 16, rgb, {.fullColour = true})), 1);
  // The DC alone, the bands' first pass, and the refining pass's last scan.
  for (const int scans : {1, 190, jpeg::kMostProgressiveScans}) {
    const auto bytes =
        jpeg::encodeRgb(16, 16, rgb, {.fullColour = true, .progressiveScans = scans});
    EXPECT_EQ(scanCount(bytes), scans);
    EXPECT_EQ(readHeader(bytes).width, 16) << scans << " scans";
  }
  for (const int scans : {-1, jpeg::kMostProgressiveScans + 1}) {
    EXPECT_THROW((void)jpeg::encodeRgb(16, 16, rgb, {.progressiveScans = scans}), jpeg::EncodeError)
        << scans << " scans";
  }
}

TEST(JpegEncode, RefusesPixelsThatDoNotMatchTheSize) {
  struct Case {
    int width;
    int height;
    std::size_t bytes;
  };
  for (const Case& c : {Case{0, 4, 0}, Case{4, 0, 0}, Case{-2, 4, 24}, Case{4, 4, 47},
                        Case{4, 4, 49}, Case{4, 4, 64} /* four bytes a pixel */}) {
    const std::vector<std::uint8_t> rgb(c.bytes, 0);
    EXPECT_THROW((void)jpeg::encodeRgb(c.width, c.height, rgb, {}), jpeg::EncodeError)
        << c.width << "x" << c.height << " from " << c.bytes << " bytes";
  }
}

}  // namespace
