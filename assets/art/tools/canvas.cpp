/*
 * Gives each picture generator a Cairo ARGB32 surface to draw on, shrinks it and saves its colour
 * and alpha planes. Pixels are read and written as native-endian 32-bit words with alpha in the
 * top byte, then red, green and blue. Raw access is therefore wrapped in cairo_surface_flush
 * before reading and cairo_surface_mark_dirty after writing, which is what shrink and both writers
 * do.
 */
#include "canvas.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "jpeg/encode.h"

namespace art {
namespace {

// memcpy reads the four bytes without an unaligned or type-punned access.
uint32_t pixelAt(const Canvas& canvas, int x, int y) {
  uint32_t pixel = 0;
  std::memcpy(&pixel, canvas.row(y) + static_cast<ptrdiff_t>(x) * 4, 4);
  return pixel;
}

// Clamped to 0 to 1, then rounded, so 0.5 becomes 128 and any value outside the range gives 0 or
// 255.
uint32_t channelByte(double value) {
  return static_cast<uint32_t>(std::lround(std::clamp(value, 0.0, 1.0) * 255.0));
}

}  // namespace

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height),
               cairo_surface_destroy),
      cr_(cairo_create(surface_.get()), cairo_destroy) {
  // A failed surface puts the context it is given into an error state, so this one check covers
  // both allocations.
  checkCairo(cr_.get(),
             "creating a " + std::to_string(width) + "x" + std::to_string(height) + " canvas");
}

// Rows step by Cairo's stride, which can be more than four bytes times the width.
unsigned char* Canvas::row(int y) const {
  return cairo_image_surface_get_data(surface_.get()) +
         static_cast<ptrdiff_t>(y) * cairo_image_surface_get_stride(surface_.get());
}

void storeOpaque(unsigned char* pixel, double r, double g, double b) {
  // Alpha is forced to 0xff, so the stored colour is the same whether it is read as premultiplied
  // or straight.
  const uint32_t value = 0xff000000u | channelByte(r) << 16 | channelByte(g) << 8 | channelByte(b);
  std::memcpy(pixel, &value, 4);
}

void checkCairo(cairo_t* cr, const std::string& what) {
  if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error(what + ": " + cairo_status_to_string(cairo_status(cr)));
  }
}

Canvas shrink(const Canvas& source, int factor) {
  // The output size truncates: a 100-wide source shrunk by 8 gives 12 columns, and its last 4
  // source columns are never read.
  Canvas out(source.width() / factor, source.height() / factor);
  cairo_surface_flush(source.surface());
  const int area = factor * factor;
  for (int y = 0; y < out.height(); ++y) {
    for (int x = 0; x < out.width(); ++x) {
      uint32_t sum[4] = {0, 0, 0, 0};
      for (int dy = 0; dy < factor; ++dy) {
        for (int dx = 0; dx < factor; ++dx) {
          const uint32_t p = pixelAt(source, x * factor + dx, y * factor + dy);
          for (int c = 0; c < 4; ++c) {
            sum[c] += (p >> (8 * c)) & 0xff;
          }
        }
      }
      uint32_t pixel = 0;
      for (int c = 0; c < 4; ++c) {
        // Each channel, alpha included, is averaged with rounding: a sum of 100 over 64 samples
        // gives (100 + 32) / 64 = 2.
        pixel |= ((sum[c] + area / 2) / area) << (8 * c);
      }
      std::memcpy(out.row(y) + static_cast<ptrdiff_t>(x) * 4, &pixel, 4);
    }
  }
  cairo_surface_mark_dirty(out.surface());
  return out;
}

void writeJpeg(const Canvas& canvas, const std::string& path, int quality) {
  cairo_surface_flush(canvas.surface());
  std::vector<std::uint8_t> rgb;
  rgb.reserve(static_cast<size_t>(canvas.width()) * static_cast<size_t>(canvas.height()) * 3);
  for (int y = 0; y < canvas.height(); ++y) {
    for (int x = 0; x < canvas.width(); ++x) {
      const uint32_t p = pixelAt(canvas, x, y);
      rgb.push_back(static_cast<std::uint8_t>((p >> 16) & 0xff));
      rgb.push_back(static_cast<std::uint8_t>((p >> 8) & 0xff));
      rgb.push_back(static_cast<std::uint8_t>(p & 0xff));
    }
  }
  std::vector<std::uint8_t> bytes;
  try {
    bytes = jpeg::encodeRgb(canvas.width(), canvas.height(), rgb,
                            {.quality = quality, .optimizeCoding = true});
  } catch (const jpeg::EncodeError& e) {
    // Encoding failures are rethrown as runtime_error prefixed with the path, matching the other
    // failures here.
    throw std::runtime_error(path + ": " + e.what());
  }
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  file.close();
  // Checked after close, so a file that failed to open, write or flush is reported the same way.
  if (!file) {
    throw std::runtime_error("cannot write " + path);
  }
}

void writeAlphaPng(const Canvas& canvas, const std::string& path) {
  cairo_surface_flush(canvas.surface());
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> alpha(
      cairo_image_surface_create(CAIRO_FORMAT_A8, canvas.width(), canvas.height()),
      cairo_surface_destroy);
  unsigned char* out = cairo_image_surface_get_data(alpha.get());
  const int out_stride = cairo_image_surface_get_stride(alpha.get());
  for (int y = 0; y < canvas.height(); ++y) {
    for (int x = 0; x < canvas.width(); ++x) {
      out[static_cast<ptrdiff_t>(y) * out_stride + x] =
          static_cast<unsigned char>(pixelAt(canvas, x, y) >> 24);
    }
  }
  cairo_surface_mark_dirty(alpha.get());
  // An A8 surface is written as an 8-bit greyscale PNG.
  if (cairo_surface_write_to_png(alpha.get(), path.c_str()) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot write " + path);
  }
}

}  // namespace art
