// Turning a DefineBitsJPEG2 or DefineBitsJPEG3 picture into a Cairo image:
// the JPEG (or the PNG that the tag may hold instead) and, in
// DefineBitsJPEG3, the zlib-packed alpha plane.
#pragma once

#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>

#include "swf/types.h"

namespace render {

class BitmapError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct SurfaceDeleter {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

// The size a picture declares, read from its header alone. Throws
// BitmapError on a header it cannot read or a size past the player's limits.
struct PictureSize {
  std::uint64_t width = 0, height = 0;
  // What the decoded picture takes, at 4 bytes a pixel.
  [[nodiscard]] std::size_t bytes() const { return static_cast<std::size_t>(width * height * 4); }
};
PictureSize pictureSize(const swf::DefineBitsJpeg& bitmap);

// Decodes the picture into a premultiplied ARGB32 surface. Throws
// BitmapError on a picture it cannot read, or an alpha plane that does not
// inflate to one byte a pixel.
Surface decodeBitmap(const swf::DefineBitsJpeg& bitmap);

}  // namespace render
