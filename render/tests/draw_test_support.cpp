/*
 * Builds the inputs that the renderer tests need, then draws and reads back the results. Shapes
 * and fill matrices are given in pixels and stored in twips or 16.16 fixed point, and glyphs are
 * given in ems. Pictures become JPEG bytes plus a zlib-packed alpha plane, and some helpers forge
 * JPEG or PNG headers that misstate the size. `place` wraps a shape for a draw list. `Shot`
 * renders a list onto its own ARGB32 surface and returns un-premultiplied pixels, which `near` and
 * `differingPixels` compare.
 */
#include "render/tests/draw_test_support.h"

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "jpeg/encode.h"
#include "render/renderer.h"

namespace render::testing {

// 20 twips make a pixel, rounded to the nearest twip. For example, 1.26 pixels becomes 25.
swf::Twips tw(double px) { return static_cast<swf::Twips>(std::lround(px * 20)); }

swf::FillStyle solidFill(swf::Rgba c) {
  swf::FillStyle f;
  f.type = swf::FillType::Solid;
  f.color = c;
  return f;
}

// Scales are 16.16 fixed point. For example, 1.5 becomes 98304.
swf::Matrix fillMatrix(double sx, double sy, double txPx, double tyPx) {
  swf::Matrix m;
  m.scale = std::pair{swf::Fixed16{static_cast<std::int32_t>(std::lround(sx * 65536))},
                      swf::Fixed16{static_cast<std::int32_t>(std::lround(sy * 65536))}};
  m.translateX = tw(txPx);
  m.translateY = tw(tyPx);
  return m;
}

namespace {

swf::StyleChange moveTo(double x, double y) {
  swf::StyleChange c;
  c.moveTo = std::pair{tw(x), tw(y)};
  return c;
}

}  // namespace

swf::DefineShape rectShape(double x, double y, double w, double h, const swf::FillStyle& fill) {
  swf::DefineShape s;
  s.version = 3;
  s.id = 1;
  s.bounds = {tw(x), tw(x + w), tw(y), tw(y + h)};
  s.shape.fills = {fill};
  // Fill style 1 refers to the first entry of `fills`. The four edges run right, down, left and
  // up, back to the starting corner.
  auto start = moveTo(x, y);
  start.fillStyle1 = 1;
  s.shape.records = {start, swf::StraightEdge{tw(w), 0}, swf::StraightEdge{0, tw(h)},
                     swf::StraightEdge{-tw(w), 0}, swf::StraightEdge{0, -tw(h)}};
  return s;
}

// `points` must not be empty. With `close`, the first point is appended again so that the last
// edge returns to the start.
swf::DefineShape outlineShape(std::vector<std::pair<double, double>> points,
                              const swf::LineStyle& line, bool close) {
  swf::DefineShape s;
  s.version = 4;
  s.id = 2;
  s.shape.lines = {line};
  auto start = moveTo(points.front().first, points.front().second);
  start.lineStyle = 1;
  s.shape.records = {start};
  if (close) {
    points.push_back(points.front());
  }
  for (std::size_t i = 1; i < points.size(); ++i) {
    // Each edge is the difference of rounded endpoints, so rounding never accumulates: every point
    // lands exactly on its own twip position.
    s.shape.records.emplace_back(
        swf::StraightEdge{tw(points[i].first) - tw(points[i - 1].first),
                          tw(points[i].second) - tw(points[i - 1].second)});
  }
  return s;
}

// Only the shape's address is stored, so the shape must outlive the returned command.
player::ShapeDraw place(const swf::DefineShape& shape, player::Affine m, player::ColorXf xf) {
  return {&shape, m, xf};
}

namespace {

// Glyph outlines are in 20480 units an em.
constexpr double kEm = 20480;

// The conversion truncates toward zero. For example, 0.7 em gives 14336 units.
swf::Twips em(double ems) { return static_cast<swf::Twips>(ems * kEm); }

swf::StyleChange glyphMove(double x, double y, std::uint32_t fill0, std::uint32_t fill1) {
  swf::StyleChange c;
  c.moveTo = std::pair{em(x), em(y)};
  c.fillStyle0 = fill0;
  c.fillStyle1 = fill1;
  return c;
}

// The edges of a box in ems, clockwise on screen or against.
void addBox(swf::Shape& s, double x0, double y0, double x1, double y1, bool clockwise) {
  const swf::Twips w = em(x1 - x0);
  const swf::Twips h = em(y1 - y0);
  // With y growing downward, clockwise means right, down, left, up. The other order traces the
  // same box the other way round.
  if (clockwise) {
    s.records.insert(s.records.end(), {swf::StraightEdge{w, 0}, swf::StraightEdge{0, h},
                                       swf::StraightEdge{-w, 0}, swf::StraightEdge{0, -h}});
  } else {
    s.records.insert(s.records.end(), {swf::StraightEdge{0, h}, swf::StraightEdge{w, 0},
                                       swf::StraightEdge{0, -h}, swf::StraightEdge{-w, 0}});
  }
}

}  // namespace

swf::DefineFont3 ringFont() {
  swf::DefineFont3 font;
  font.id = 61;
  swf::Shape sided;
  // Outer edges carry fill 1 on side 1 and the hole carries it on side 0, both clockwise, so each
  // outline has the fill on its inner side.
  sided.records.emplace_back(glyphMove(0, -0.7, 0, 1));
  addBox(sided, 0, -0.7, 0.5, 0, true);
  sided.records.emplace_back(glyphMove(0.125, -0.55, 1, 0));
  addBox(sided, 0.125, -0.55, 0.375, -0.15, true);
  swf::Shape oneSide;
  // Here the outer box runs against the hole's direction, and both name fill 1 only on side 0.
  oneSide.records.emplace_back(glyphMove(0, -0.7, 1, 0));
  addBox(oneSide, 0, -0.7, 0.5, 0, false);
  oneSide.records.emplace_back(glyphMove(0.125, -0.55, 1, 0));
  addBox(oneSide, 0.125, -0.55, 0.375, -0.15, true);
  font.glyphs = {sided, oneSide};
  font.codes = {'O', 'Q'};
  swf::FontLayout layout;
  const auto metric = [](double ems) { return static_cast<std::int16_t>(em(ems)); };
  layout.ascent = metric(0.9);
  layout.descent = metric(0.3);
  layout.advances = {metric(0.625), metric(0.625)};
  // The two glyph bounds are left at their defaults.
  layout.bounds.resize(2);
  font.layout = layout;
  return font;
}

swf::Bytes encodeJpeg(const Picture& p, int quality, int progressiveScans) {
  std::vector<std::uint8_t> rgb;
  rgb.reserve(p.pixels.size() * 3);
  for (const swf::Rgba& c : p.pixels) {
    // Alpha is dropped; only three bytes per pixel go to the encoder.
    rgb.insert(rgb.end(), {c.r, c.g, c.b});
  }
  return jpeg::encodeRgb(
      p.width, p.height, rgb,
      {.quality = quality, .fullColour = true, .progressiveScans = progressiveScans});
}

swf::Bytes declaringSize(swf::Bytes jpeg, std::uint32_t width, std::uint32_t height) {
  // The stop at i + 8 keeps the last size byte inside the buffer.
  for (std::size_t i = 0; i + 8 < jpeg.size(); ++i) {
    if (jpeg[i] == 0xFF && jpeg[i + 1] >= 0xC0 && jpeg[i + 1] <= 0xC2) {  // frame header
      // After the marker come two length bytes and a precision byte, then height and width, each
      // big-endian. For example, width 300 writes 0x01, 0x2C.
      jpeg[i + 5] = static_cast<std::uint8_t>(height >> 8);
      jpeg[i + 6] = static_cast<std::uint8_t>(height);
      jpeg[i + 7] = static_cast<std::uint8_t>(width >> 8);
      jpeg[i + 8] = static_cast<std::uint8_t>(width);
      return jpeg;
    }
  }
  throw std::logic_error("no frame header in the JPEG");
}

swf::Bytes pngDeclaring(std::uint32_t width, std::uint32_t height) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 16, 16);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 0.5, 0.5, 0.5);
  cairo_paint(cr);
  cairo_destroy(cr);
  swf::Bytes png;
  cairo_surface_write_to_png_stream(
      surface,
      [](void* closure, const unsigned char* data, unsigned int length) {
        auto* out = static_cast<swf::Bytes*>(closure);
        out->insert(out->end(), data, data + length);
        return CAIRO_STATUS_SUCCESS;
      },
      &png);
  cairo_surface_destroy(surface);
  // The IHDR chunk comes first: its size at 16, its CRC after its 13 bytes.
  auto put = [&png](std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
      png[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (24 - 8 * i));
    }
  };
  put(16, width);
  put(20, height);
  put(29, static_cast<std::uint32_t>(crc32(0, png.data() + 12, 17)));
  return png;
}

swf::Bytes packAlpha(const Picture& p) {
  swf::Bytes plane;
  for (const auto& c : p.pixels) {
    plane.push_back(c.a);
  }
  // `compressBound` gives the worst-case size for zlib's one-shot `compress`; the buffer is then
  // cut to what was actually written.
  uLongf size = compressBound(static_cast<uLong>(plane.size()));
  swf::Bytes packed(size);
  if (compress(packed.data(), &size, plane.data(), static_cast<uLong>(plane.size())) != Z_OK) {
    throw std::runtime_error("cannot pack the alpha plane");
  }
  packed.resize(size);
  return packed;
}

swf::DefineBitsJpeg pictureTag(std::uint16_t id, const Picture& p, bool withAlpha) {
  swf::DefineBitsJpeg tag;
  tag.id = id;
  tag.jpegData = encodeJpeg(p);
  // The version is set to 3 only when the tag carries an alpha plane.
  if (withAlpha) {
    tag.version = 3;
    tag.alphaData = packAlpha(p);
  }
  return tag;
}

// The surface size is the stage size times the scale, rounded. For example, 80 by 40 at 2 gives
// 160 by 80.
Shot::Shot(const player::DrawList& list, double scale, Renderer* renderer)
    : surface_(cairo_image_surface_create(
          CAIRO_FORMAT_ARGB32, static_cast<int>(std::lround(list.stageWidth * scale)),
          static_cast<int>(std::lround(list.stageHeight * scale)))) {
  cairo_t* cr = cairo_create(surface_);
  Renderer fresh;
  (renderer != nullptr ? *renderer : fresh).draw(list, cr, scale);
  cairo_destroy(cr);
  cairo_surface_flush(surface_);
}

Shot::Shot(const std::string& pngPath)
    : surface_(cairo_image_surface_create_from_png(pngPath.c_str())) {
  // A failed surface still has to be destroyed, because the destructor will not run after the
  // throw.
  if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface_);
    throw std::runtime_error("cannot read " + pngPath);
  }
}

Shot::~Shot() { cairo_surface_destroy(surface_); }

int Shot::width() const { return cairo_image_surface_get_width(surface_); }
int Shot::height() const { return cairo_image_surface_get_height(surface_); }

swf::Rgba Shot::at(int x, int y) const {
  if (x < 0 || y < 0 || x >= width() || y >= height()) {
    throw std::out_of_range("pixel outside the shot");
  }
  const unsigned char* data = cairo_image_surface_get_data(surface_);
  std::uint32_t p = *reinterpret_cast<const std::uint32_t*>(
      data + std::ptrdiff_t{y} * cairo_image_surface_get_stride(surface_) + std::ptrdiff_t{x} * 4);
  auto a = static_cast<std::uint8_t>(p >> 24);
  auto un = [a](std::uint32_t c) {
    // Cairo stores colour premultiplied, so each channel is scaled back by 255 / alpha. For
    // example, 64 at alpha 128 gives 128. A clear pixel reads as black with alpha 0.
    return static_cast<std::uint8_t>(a == 0 ? 0 : std::lround((c & 0xff) * 255.0 / a));
  };
  return {un(p >> 16), un(p >> 8), un(p), a};
}

void Shot::save(const std::string& path) const {
  cairo_surface_write_to_png(surface_, path.c_str());
}

bool near(swf::Rgba a, swf::Rgba b, int tolerance) {
  // The channels are promoted to int before subtracting, so the differences can be negative and
  // `abs` applies.
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance && std::abs(a.a - b.a) <= tolerance;
}

long differingPixels(const Shot& a, const Shot& b) {
  if (a.width() != b.width() || a.height() != b.height()) {
    // Shots of different sizes count as differing in every pixel of the larger one.
    return std::max(long{a.width()} * a.height(), long{b.width()} * b.height());
  }
  long count = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      // Pixels are compared exactly, after un-premultiplying.
      count += a.at(x, y) == b.at(x, y) ? 0 : 1;
    }
  }
  return count;
}

}  // namespace render::testing
