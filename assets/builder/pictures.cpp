/*
 * Builds bitmap characters. loadPicture reads a JPEG file, takes its size from the JPEG header,
 * and optionally attaches an alpha plane read from a PNG. encodePicture encodes raw RGB pixels to
 * JPEG, with an optional raw alpha plane. In both cases an alpha plane sets the tag to version 3
 * and is stored zlib-compressed by deflate. pictureShape wraps a finished Picture in a rectangle
 * shape filled with its bitmap, scaled to the requested size.
 */
#include "assets/builder/pictures.h"

#include <cairo.h>
#include <zlib.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <tuple>

#include "assets/builder/error.h"
#include "assets/builder/pose.h"
#include "assets/builder/shape_builder.h"
#include "jpeg/encode.h"
#include "jpeg/error_glue.h"

namespace builder {

namespace {

swf::Bytes deflate(const std::vector<std::uint8_t>& plane) {
  // compressBound gives the worst-case output size. compress2 then overwrites size with the actual
  // length, and resize trims the buffer to it. Level 9 asks zlib for its strongest compression.
  uLongf size = compressBound(static_cast<uLong>(plane.size()));
  swf::Bytes out(size);
  if (compress2(out.data(), &size, plane.data(), static_cast<uLong>(plane.size()), 9) != Z_OK) {
    throw BuildError("could not compress an alpha plane");
  }
  out.resize(size);
  return out;
}

std::vector<std::uint8_t> readAlphaPng(const std::filesystem::path& path, int width, int height) {
  // The unique_ptr destroys the surface on every return and throw path. Cairo reports a failed
  // load through the surface status rather than a null pointer.
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create_from_png(path.c_str()), cairo_surface_destroy);
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
    throw BuildError("cannot read the alpha picture " + path.string() + ": " +
                     cairo_status_to_string(cairo_surface_status(surface.get())));
  }
  // Cairo requires a flush before its pixel data is read directly.
  cairo_surface_flush(surface.get());
  const int w = cairo_image_surface_get_width(surface.get());
  const int h = cairo_image_surface_get_height(surface.get());
  // The alpha plane is applied pixel for pixel to the JPEG, so the two sizes must match exactly.
  if (w != width || h != height) {
    throw BuildError("the alpha picture " + path.string() + " is " + std::to_string(w) + "x" +
                     std::to_string(h) + ", its JPEG " + std::to_string(width) + "x" +
                     std::to_string(height));
  }
  const cairo_format_t format = cairo_image_surface_get_format(surface.get());
  const unsigned char* data = cairo_image_surface_get_data(surface.get());
  // Rows are addressed by stride, which can exceed the row's pixel bytes because of padding.
  const int stride = cairo_image_surface_get_stride(surface.get());
  std::vector<std::uint8_t> plane(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  for (std::size_t y = 0; y < static_cast<std::size_t>(h); ++y) {
    const unsigned char* row = data + y * static_cast<std::size_t>(stride);
    for (std::size_t x = 0; x < static_cast<std::size_t>(w); ++x) {
      std::uint8_t value = 0;
      if (format == CAIRO_FORMAT_A8) {
        value = row[x];
      } else {
        // A grey PNG comes in as RGB24 (or premultiplied ARGB32): its grey
        // level is the green byte, taken at full opacity.
        std::uint32_t pixel = 0;
        // Every format other than A8 is read as 4-byte pixels. Cairo stores these as native-endian
        // 32-bit words, so memcpy into a uint32 and a shift by 8 pick out the green channel on any
        // byte order.
        std::memcpy(&pixel, row + x * 4, 4);
        value = static_cast<std::uint8_t>((pixel >> 8) & 0xff);
      }
      // The output plane is tightly packed, row-major, w*h bytes with no padding.
      plane[y * static_cast<std::size_t>(w) + x] = value;
    }
  }
  return plane;
}

}  // namespace

// Reads the whole file as raw bytes.
swf::Bytes readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    throw BuildError("cannot open " + path.string());
  }
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Only the JPEG header is parsed, to read its size. The libjpeg error path returns through the
// setjmp below, which destroys the decompressor and throws the recorded message.
std::pair<int, int> jpegSize(const swf::Bytes& jpeg) {
  jpeg_decompress_struct info{};
  jpeg::ErrorGlue errors;
  info.err = jpeg::attach(errors);
  if (setjmp(errors.jump)) {
    jpeg_destroy_decompress(&info);
    throw BuildError(std::string("not a readable JPEG: ") + errors.message);
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, jpeg.data(), static_cast<unsigned long>(jpeg.size()));
  jpeg_read_header(&info, TRUE);
  const std::pair<int, int> size{static_cast<int>(info.image_width),
                                 static_cast<int>(info.image_height)};
  jpeg_destroy_decompress(&info);
  return size;
}

Picture loadPicture(std::uint16_t id, const std::filesystem::path& jpeg,
                    const std::optional<std::filesystem::path>& alphaPng) {
  Picture picture;
  picture.tag.id = id;
  picture.tag.jpegData = readFile(jpeg);
  try {
    // A JPEG error is rethrown with the file path in front, so the message names the failing file.
    std::tie(picture.width, picture.height) = jpegSize(picture.tag.jpegData);
  } catch (const BuildError& e) {
    throw BuildError(jpeg.string() + ": " + e.what());
  }
  if (alphaPng) {
    picture.tag.version = 3;
    picture.tag.alphaData = deflate(readAlphaPng(*alphaPng, picture.width, picture.height));
  }
  return picture;
}

Picture encodePicture(std::uint16_t id, int width, int height, const std::vector<std::uint8_t>& rgb,
                      const std::vector<std::uint8_t>& alpha, int quality) {
  const auto pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  // rgb needs 3 bytes per pixel, and alpha is either empty or 1 byte per pixel. For example, a 4x2
  // picture needs 24 rgb bytes and 0 or 8 alpha bytes.
  if (width <= 0 || height <= 0 || rgb.size() != pixels * 3 ||
      (!alpha.empty() && alpha.size() != pixels)) {
    throw BuildError("picture " + std::to_string(id) + ": pixel data does not match its size");
  }
  Picture picture;
  picture.tag.id = id;
  try {
    // Encoder errors are translated into BuildError, so callers catch the single builder error
    // type.
    picture.tag.jpegData = jpeg::encodeRgb(width, height, rgb, {.quality = quality});
  } catch (const jpeg::EncodeError& e) {
    throw BuildError("picture " + std::to_string(id) + ": " + e.what());
  }
  picture.width = width;
  picture.height = height;
  if (!alpha.empty()) {
    picture.tag.version = 3;
    picture.tag.alphaData = deflate(alpha);
  }
  return picture;
}

swf::DefineShape pictureShape(std::uint16_t shapeId, const Picture& picture, double x, double y,
                              double width, double height) {
  // A bitmap fill maps picture pixels to twips: 20 twips a pixel at 1:1.
  swf::FillStyle fill;
  fill.type = swf::FillType::ClippedBitmap;
  fill.bitmapId = picture.tag.id;
  // The scale stretches the picture over the rectangle. For example, a 100-pixel-wide picture
  // drawn 50 wide gives scaleX = 20*50/100 = 10 twips per picture pixel. The fill is posed at the
  // rectangle's own x and y.
  fill.matrix = toMatrix(Pose{.x = x,
                              .y = y,
                              .scaleX = 20.0 * width / picture.width,
                              .scaleY = 20.0 * height / picture.height});
  return ShapeBuilder().fill(fill).rect(x, y, width, height).build(shapeId);
}

}  // namespace builder
