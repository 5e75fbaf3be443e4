#include "canvas.h"

#include <jpeglib.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace art {
namespace {

uint32_t pixelAt(const Canvas& canvas, int x, int y) {
  uint32_t pixel = 0;
  std::memcpy(&pixel, canvas.row(y) + static_cast<ptrdiff_t>(x) * 4, 4);
  return pixel;
}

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
  checkCairo(cr_.get(),
             "creating a " + std::to_string(width) + "x" + std::to_string(height) + " canvas");
}

unsigned char* Canvas::row(int y) const {
  return cairo_image_surface_get_data(surface_.get()) +
         static_cast<ptrdiff_t>(y) * cairo_image_surface_get_stride(surface_.get());
}

void storeOpaque(unsigned char* pixel, double r, double g, double b) {
  const uint32_t value = 0xff000000u | channelByte(r) << 16 | channelByte(g) << 8 | channelByte(b);
  std::memcpy(pixel, &value, 4);
}

void checkCairo(cairo_t* cr, const std::string& what) {
  if (cairo_status(cr) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error(what + ": " + cairo_status_to_string(cairo_status(cr)));
  }
}

Canvas shrink(const Canvas& source, int factor) {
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
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) {
    throw std::runtime_error("cannot write " + path);
  }
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, file);
  info.image_width = static_cast<JDIMENSION>(canvas.width());
  info.image_height = static_cast<JDIMENSION>(canvas.height());
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  info.optimize_coding = TRUE;
  jpeg_start_compress(&info, TRUE);
  std::vector<JSAMPLE> row(static_cast<size_t>(canvas.width()) * 3);
  while (info.next_scanline < info.image_height) {
    const int y = static_cast<int>(info.next_scanline);
    for (int x = 0; x < canvas.width(); ++x) {
      const uint32_t p = pixelAt(canvas, x, y);
      row[3 * static_cast<size_t>(x)] = static_cast<JSAMPLE>((p >> 16) & 0xff);
      row[3 * static_cast<size_t>(x) + 1] = static_cast<JSAMPLE>((p >> 8) & 0xff);
      row[3 * static_cast<size_t>(x) + 2] = static_cast<JSAMPLE>(p & 0xff);
    }
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  if (std::fclose(file) != 0) {
    throw std::runtime_error("failed writing " + path);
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
