#include "render/bitmap_decoder.h"

#include <png.h>
#include <zlib.h>

#include <bit>
#include <cstdio>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "jpeg/error_glue.h"
#include "player/limits.h"

namespace render {
namespace {

struct JpegErrors {
  jpeg::ErrorGlue glue;
  // Set when the header declares a picture past the limits.
  std::uint64_t tooLargeWidth = 0, tooLargeHeight = 0;
  bool tooManyScans = false;
  // The size the header declares, once read.
  std::uint64_t width = 0, height = 0;
};

// libjpeg's own memory, all of which a picture within the limits needs: its
// coefficients (a progressive picture keeps them whole, up to four
// components of two bytes a pixel), with room for the tables and rows.
constexpr long kJpegMemory = static_cast<long>(8 * player::limits::kPicturePixels + (16 << 20));

// A progressive picture is read scan by scan before its first row comes
// out, each scan a pass over the whole picture: their count is bounded.
void countScans(j_common_ptr common) {
  auto* info = reinterpret_cast<j_decompress_ptr>(common);
  if (info->input_scan_number > static_cast<int>(player::limits::kPictureScans)) {
    // The message is told from the flag, not from libjpeg's code.
    static_cast<JpegErrors*>(info->client_data)->tooManyScans = true;
    info->err->error_exit(common);
  }
}

std::string sizeText(std::uint64_t width, std::uint64_t height) {
  return "picture of " + std::to_string(width) + " x " + std::to_string(height) +
         " pixels, more than the player draws (" + std::to_string(player::limits::kPicturePixels) +
         " pixels, " + std::to_string(player::limits::kPictureSide) + " on a side)";
}

// Pictures past the limits are refused before their pixels are allocated,
// and before libjpeg buffers anything.
bool checkedSize(std::uint64_t width, std::uint64_t height) {
  return width > 0 && height > 0 && width <= player::limits::kPictureSide &&
         height <= player::limits::kPictureSide && width * height <= player::limits::kPicturePixels;
}

void checkSize(int width, int height) {
  if (!checkedSize(static_cast<std::uint64_t>(width), static_cast<std::uint64_t>(height))) {
    throw BitmapError(
        sizeText(static_cast<std::uint64_t>(width), static_cast<std::uint64_t>(height)));
  }
}

Surface newSurface(int width, int height) {
  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
    throw BitmapError("cannot allocate a " + std::to_string(width) + "x" + std::to_string(height) +
                      " picture");
  }
  return surface;
}

// Decodes into `surface`'s pixels, which the caller has sized from the
// header read here. Only plain C data lives in this frame across setjmp.
bool decodeJpegInto(std::span<const std::uint8_t> data, JpegErrors& errors,
                    jpeg_decompress_struct& info, jpeg_progress_mgr& progress, Surface& surface,
                    bool headerOnly) {
  info.err = jpeg::attach(errors.glue);
  if (setjmp(errors.glue.jump) != 0) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  info.mem->max_memory_to_use = kJpegMemory;
  info.client_data = &errors;
  progress.progress_monitor = countScans;
  info.progress = &progress;
  jpeg_mem_src(&info, data.data(), static_cast<unsigned long>(data.size()));
  jpeg_read_header(&info, TRUE);
  if (!checkedSize(info.image_width, info.image_height)) {
    errors.tooLargeWidth = info.image_width;
    errors.tooLargeHeight = info.image_height;
    jpeg_destroy_decompress(&info);
    return false;
  }
  errors.width = info.image_width;
  errors.height = info.image_height;
  if (headerOnly) {
    jpeg_destroy_decompress(&info);
    return true;
  }
  // Cairo's ARGB32 is a native-endian word: B, G, R, A in memory here.
  info.out_color_space = JCS_EXT_BGRA;
  jpeg_start_decompress(&info);
  if (!checkedSize(info.output_width, info.output_height)) {
    errors.tooLargeWidth = info.output_width;
    errors.tooLargeHeight = info.output_height;
    jpeg_destroy_decompress(&info);
    return false;
  }
  surface.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(info.output_width),
                                           static_cast<int>(info.output_height)));
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
    std::snprintf(errors.glue.message, sizeof errors.glue.message, "cannot allocate the picture");
    jpeg_destroy_decompress(&info);
    return false;
  }
  cairo_surface_flush(surface.get());
  unsigned char* pixels = cairo_image_surface_get_data(surface.get());
  int stride = cairo_image_surface_get_stride(surface.get());
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = pixels + static_cast<std::ptrdiff_t>(info.output_scanline) * stride;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

static_assert(std::endian::native == std::endian::little,
              "the JPEG output layout assumes a little-endian machine");

// Decodes the JPEG, or with `headerOnly` reads no more than its header and
// hands back no surface. Throws BitmapError.
Surface decodeJpeg(std::span<const std::uint8_t> data, bool headerOnly,
                   PictureSize* size = nullptr) {
  // Old tools put an extra end-of-image and start-of-image marker first.
  static constexpr std::uint8_t kErroneousHeader[] = {0xFF, 0xD9, 0xFF, 0xD8};
  if (data.size() >= 4 && std::memcmp(data.data(), kErroneousHeader, 4) == 0) {
    data = data.subspan(4);
  }
  JpegErrors errors;
  jpeg_decompress_struct info{};
  jpeg_progress_mgr progress{};
  Surface surface;
  if (!decodeJpegInto(data, errors, info, progress, surface, headerOnly)) {
    if (errors.tooLargeWidth != 0) {
      throw BitmapError(sizeText(errors.tooLargeWidth, errors.tooLargeHeight));
    }
    if (errors.tooManyScans) {
      throw BitmapError("progressive JPEG of more than " +
                        std::to_string(player::limits::kPictureScans) + " scans");
    }
    throw BitmapError(std::string("bad JPEG data: ") + errors.glue.message);
  }
  if (size != nullptr) {
    *size = {errors.width, errors.height};
  }
  if (surface != nullptr) {
    cairo_surface_mark_dirty(surface.get());
  }
  return surface;
}

struct PngReader {
  std::span<const std::uint8_t> data;
  std::size_t at = 0;
};

cairo_status_t readPngChunk(void* closure, unsigned char* out, unsigned int length) {
  auto* reader = static_cast<PngReader*>(closure);
  if (reader->data.size() - reader->at < length) {
    return CAIRO_STATUS_READ_ERROR;
  }
  std::memcpy(out, reader->data.data() + reader->at, length);
  reader->at += length;
  return CAIRO_STATUS_SUCCESS;
}

void readPngBytes(png_structp png, png_bytep out, png_size_t length) {
  auto* reader = static_cast<PngReader*>(png_get_io_ptr(png));
  if (reader->data.size() - reader->at < length) {
    png_error(png, "truncated");
  }
  std::memcpy(out, reader->data.data() + reader->at, length);
  reader->at += length;
}

// The size a PNG declares, read by libpng before anything is decoded, or
// nothing when its header cannot be read. Only plain C data lives in this
// frame across setjmp.
bool readPngSize(std::span<const std::uint8_t> data, png_uint_32& width, png_uint_32& height) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) {
    return false;
  }
  png_infop info = png_create_info_struct(png);
  if (info == nullptr || setjmp(png_jmpbuf(png)) != 0) {
    png_destroy_read_struct(&png, &info, nullptr);
    return false;
  }
  PngReader reader{data};
  png_set_read_fn(png, &reader, readPngBytes);
  png_read_info(png, info);
  width = png_get_image_width(png, info);
  height = png_get_image_height(png, info);
  png_destroy_read_struct(&png, &info, nullptr);
  return true;
}

Surface decodePng(std::span<const std::uint8_t> data) {
  png_uint_32 declaredWidth = 0, declaredHeight = 0;
  if (readPngSize(data, declaredWidth, declaredHeight) &&
      !checkedSize(declaredWidth, declaredHeight)) {
    throw BitmapError(sizeText(declaredWidth, declaredHeight));
  }
  PngReader reader{data};
  Surface png(cairo_image_surface_create_from_png_stream(readPngChunk, &reader));
  if (cairo_surface_status(png.get()) != CAIRO_STATUS_SUCCESS) {
    throw BitmapError("bad PNG data");
  }
  // Always hand back ARGB32, whatever format the PNG came in.
  int width = cairo_image_surface_get_width(png.get());
  int height = cairo_image_surface_get_height(png.get());
  checkSize(width, height);
  Surface surface = newSurface(width, height);
  cairo_t* cr = cairo_create(surface.get());
  cairo_set_source_surface(cr, png.get(), 0, 0);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_paint(cr);
  cairo_destroy(cr);
  return surface;
}

// Multiplies the plane into the opaque pixels, premultiplying them.
void applyAlpha(cairo_surface_t* surface, std::span<const std::uint8_t> packed) {
  int width = cairo_image_surface_get_width(surface);
  int height = cairo_image_surface_get_height(surface);
  std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  std::vector<std::uint8_t> alpha(count);

  z_stream zs{};
  if (inflateInit(&zs) != Z_OK) {
    throw BitmapError("cannot start inflating the alpha plane");
  }
  zs.next_in = const_cast<Bytef*>(packed.data());
  zs.avail_in = static_cast<uInt>(packed.size());
  zs.next_out = alpha.data();
  zs.avail_out = static_cast<uInt>(count);
  int status = inflate(&zs, Z_FINISH);
  std::size_t got = count - zs.avail_out;
  inflateEnd(&zs);
  // A plane with bytes to spare is fine; one short of the picture is not.
  if ((status != Z_STREAM_END && status != Z_BUF_ERROR && status != Z_OK) || got != count) {
    throw BitmapError("alpha plane inflates to " + std::to_string(got) + " bytes, expected " +
                      std::to_string(count));
  }

  cairo_surface_flush(surface);
  unsigned char* pixels = cairo_image_surface_get_data(surface);
  int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(pixels + static_cast<std::ptrdiff_t>(y) * stride);
    const std::uint8_t* a = alpha.data() + static_cast<std::size_t>(y) * width;
    for (int x = 0; x < width; ++x) {
      std::uint32_t p = row[x];
      std::uint32_t k = a[x];
      auto scaled = [k](std::uint32_t c) { return (c * k + 127) / 255; };
      row[x] = k << 24 | scaled((p >> 16) & 0xff) << 16 | scaled((p >> 8) & 0xff) << 8 |
               scaled(p & 0xff);
    }
  }
  cairo_surface_mark_dirty(surface);
}

bool isPng(std::span<const std::uint8_t> data) {
  static constexpr std::uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  return data.size() >= 8 && std::memcmp(data.data(), kPngSignature, 8) == 0;
}

}  // namespace

PictureSize pictureSize(const swf::DefineBitsJpeg& bitmap) {
  std::span<const std::uint8_t> data(bitmap.jpegData);
  PictureSize size;
  if (isPng(data)) {
    png_uint_32 width = 0, height = 0;
    if (!readPngSize(data, width, height)) {
      throw BitmapError("bad PNG data");
    }
    if (!checkedSize(width, height)) {
      throw BitmapError(sizeText(width, height));
    }
    return {width, height};
  }
  decodeJpeg(data, true, &size);
  return size;
}

Surface decodeBitmap(const swf::DefineBitsJpeg& bitmap) {
  std::span<const std::uint8_t> data(bitmap.jpegData);
  const bool png = isPng(data);
  Surface surface = png ? decodePng(data) : decodeJpeg(data, false);
  // A PNG brings its own alpha; the tag's plane goes with JPEG data only.
  if (!png && !bitmap.alphaData.empty()) {
    applyAlpha(surface.get(), bitmap.alphaData);
  }
  return surface;
}

}  // namespace render
