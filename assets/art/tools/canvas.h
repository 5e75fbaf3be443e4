// Drawing surfaces for the picture generators and the files they write: JPEG colour
// planes through libjpeg-turbo and greyscale PNG alpha planes through Cairo.
#pragma once

#include <cairo.h>

#include <memory>
#include <string>

namespace art {

// An ARGB32 image surface and a Cairo context on it.
class Canvas {
 public:
  Canvas(int width, int height);
  [[nodiscard]] cairo_t* cr() const { return cr_.get(); }
  [[nodiscard]] cairo_surface_t* surface() const { return surface_.get(); }
  [[nodiscard]] int width() const { return width_; }
  [[nodiscard]] int height() const { return height_; }
  // The first byte of row `y` (four bytes a pixel, native-endian ARGB). Call
  // cairo_surface_flush before reading and cairo_surface_mark_dirty after writing.
  [[nodiscard]] unsigned char* row(int y) const;

 private:
  int width_;
  int height_;
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
  std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cr_;
};

// Stores an opaque pixel; channels from 0 to 1, clamped.
void storeOpaque(unsigned char* pixel, double r, double g, double b);

// `source` shrunk by a whole `factor`, each output pixel the mean of a factor x factor block
// (premultiplied, so edges blend as they should). Used to draw large and keep smooth edges.
Canvas shrink(const Canvas& source, int factor);

// Writes the colour plane as a baseline JPEG. The colour is taken as Cairo holds it:
// premultiplied by the alpha, so a transparent pixel is black.
void writeJpeg(const Canvas& canvas, const std::string& path, int quality);

// Writes the alpha plane as an 8-bit greyscale PNG: white opaque, black transparent.
void writeAlphaPng(const Canvas& canvas, const std::string& path);

// Throws std::runtime_error naming `what` when Cairo reports an error on `cr`.
void checkCairo(cairo_t* cr, const std::string& what);

}  // namespace art
