#include "render/fill_source.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "render/cairo_paths.h"
#include "render/color_transform.h"

namespace render {
namespace {

// The gradient square spans -16384..16384 twips along x (and the radius of
// the radial fills).
constexpr double kGradientHalf = 16384.0;

Pattern solid(const Color& c) { return Pattern(cairo_pattern_create_rgba(c.r, c.g, c.b, c.a)); }

double toLinear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
double fromLinear(double c) {
  return c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
}

void addStop(cairo_pattern_t* p, double offset, const Color& c) {
  cairo_pattern_add_color_stop_rgba(p, offset, c.r, c.g, c.b, c.a);
}

void addStops(cairo_pattern_t* p, const swf::Gradient& g, const player::ColorXf& xf) {
  bool linearRgb = g.interpolationMode == 1;
  for (std::size_t i = 0; i < g.records.size(); ++i) {
    const auto& rec = g.records[i];
    Color c = transformColor(rec.color, xf);
    if (linearRgb && i > 0) {
      // Cairo blends in sRGB; blending in linear light is approximated by
      // stops in between.
      const auto& prev = g.records[i - 1];
      Color from = transformColor(prev.color, xf);
      constexpr int kSteps = 8;
      for (int s = 1; s < kSteps; ++s) {
        double t = static_cast<double>(s) / kSteps;
        auto mixLinear = [t](double a, double b) {
          return fromLinear(toLinear(a) + (toLinear(b) - toLinear(a)) * t);
        };
        Color mid{mixLinear(from.r, c.r), mixLinear(from.g, c.g), mixLinear(from.b, c.b),
                  from.a + (c.a - from.a) * t};
        addStop(p, (prev.ratio + (rec.ratio - prev.ratio) * t) / 255.0, mid);
      }
    }
    addStop(p, rec.ratio / 255.0, c);
  }
}

cairo_extend_t spreadOf(std::uint8_t mode) {
  switch (mode) {
    case 1:
      return CAIRO_EXTEND_REFLECT;
    case 2:
      return CAIRO_EXTEND_REPEAT;
    default:
      return CAIRO_EXTEND_PAD;
  }
}

// Pattern space to user space is `toPixels`; Cairo wants the inverse.
void placePattern(cairo_pattern_t* p, cairo_matrix_t toPixels) {
  cairo_matrix_invert(&toPixels);
  cairo_pattern_set_matrix(p, &toPixels);
}

std::optional<FillSource> gradientSource(const swf::FillStyle& fill, const player::ColorXf& xf) {
  const auto& records = fill.gradient.records;
  if (records.empty()) {
    return std::nullopt;
  }
  auto toPixels = patternToPixels(fill.matrix);
  // A gradient squeezed to nothing shows its last colour.
  if (!toPixels) {
    return FillSource{solid(transformColor(records.back().color, xf))};
  }

  Pattern p;
  if (fill.type == swf::FillType::LinearGradient) {
    p.reset(cairo_pattern_create_linear(-kGradientHalf, 0, kGradientHalf, 0));
  } else {
    double focal = 0;
    if (fill.type == swf::FillType::FocalRadialGradient && fill.gradient.focalPoint) {
      focal = std::clamp(fill.gradient.focalPoint->value(), -0.999, 0.999) * kGradientHalf;
    }
    p.reset(cairo_pattern_create_radial(focal, 0, 0, 0, 0, kGradientHalf));
  }
  addStops(p.get(), fill.gradient, xf);
  cairo_pattern_set_extend(p.get(), spreadOf(fill.gradient.spreadMode));
  placePattern(p.get(), *toPixels);
  return FillSource{std::move(p)};
}

// Copies larger than this many pixels are not kept.
constexpr double kMostCopyPixels = 4096.0 * 4096.0;

// The fill's picture from a copy at the device's pixels (see
// BitmapCache::deviceCopy), when the picture stands upright on the device
// and a copy is there.
Pattern deviceCopyOf(const DrawContext& ctx, const swf::DefineBitsJpeg& bitmap,
                     cairo_surface_t* picture, cairo_pattern_t* fill) {
  cairo_matrix_t userToDevice;
  cairo_get_matrix(ctx.cr, &userToDevice);
  cairo_matrix_t deviceToUser = userToDevice;
  if (cairo_matrix_invert(&deviceToUser) != CAIRO_STATUS_SUCCESS) {
    return nullptr;
  }
  cairo_matrix_t userToPicture;
  cairo_pattern_get_matrix(fill, &userToPicture);
  cairo_matrix_t deviceToPicture;
  cairo_matrix_multiply(&deviceToPicture, &deviceToUser, &userToPicture);
  if (deviceToPicture.xy != 0 || deviceToPicture.yx != 0) {
    return nullptr;  // turned or slanted: drawn as it is
  }
  cairo_matrix_t pictureToDevice = deviceToPicture;
  if (cairo_matrix_invert(&pictureToDevice) != CAIRO_STATUS_SUCCESS) {
    return nullptr;
  }
  // The picture's rectangle on the device, a pixel wider each side for the
  // filter's reach, within the target (not the clip, which changes with
  // what is drawn again).
  double px0 = 0, py0 = 0;
  double px1 = cairo_image_surface_get_width(picture);
  double py1 = cairo_image_surface_get_height(picture);
  cairo_matrix_transform_point(&pictureToDevice, &px0, &py0);
  cairo_matrix_transform_point(&pictureToDevice, &px1, &py1);
  cairo_surface_t* target = cairo_get_target(ctx.cr);
  if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE) {
    return nullptr;
  }
  const DeviceBox targetBox{0, 0, static_cast<double>(cairo_image_surface_get_width(target)),
                            static_cast<double>(cairo_image_surface_get_height(target))};
  const double x0 = std::max(std::floor(std::min(px0, px1)) - 1, std::floor(targetBox.x0));
  const double y0 = std::max(std::floor(std::min(py0, py1)) - 1, std::floor(targetBox.y0));
  const double x1 = std::min(std::ceil(std::max(px0, px1)) + 1, std::ceil(targetBox.x1));
  const double y1 = std::min(std::ceil(std::max(py0, py1)) + 1, std::ceil(targetBox.y1));
  if (!(x1 > x0 && y1 > y0) || (x1 - x0) * (y1 - y0) > kMostCopyPixels) {
    return nullptr;
  }
  const std::array<int, 4> area{static_cast<int>(x0), static_cast<int>(y0),
                                static_cast<int>(x1 - x0), static_cast<int>(y1 - y0)};
  cairo_surface_t* copy = ctx.cache->deviceCopy(bitmap, picture, fill, deviceToPicture, area);
  if (copy == nullptr) {
    return nullptr;
  }
  Pattern p(cairo_pattern_create_for_surface(copy));
  cairo_pattern_set_filter(p.get(), CAIRO_FILTER_NEAREST);
  cairo_pattern_set_extend(p.get(), CAIRO_EXTEND_PAD);
  // User space to the device, then to the copy's corner.
  cairo_matrix_t shift;
  cairo_matrix_init_translate(&shift, -area[0], -area[1]);
  cairo_matrix_t userToCopy;
  cairo_matrix_multiply(&userToCopy, &userToDevice, &shift);
  cairo_pattern_set_matrix(p.get(), &userToCopy);
  return p;
}

std::optional<FillSource> bitmapSource(const DrawContext& ctx, const swf::FillStyle& fill,
                                       const player::ColorXf& xf, bool area) {
  if (ctx.bitmaps == nullptr || ctx.cache == nullptr) {
    return std::nullopt;
  }
  const swf::DefineBitsJpeg* bitmap = ctx.bitmaps->bitmap(fill.bitmapId);
  if (bitmap == nullptr) {
    return std::nullopt;
  }
  auto toPixels = patternToPixels(fill.matrix);
  if (!toPixels) {
    return std::nullopt;
  }

  bool repeating = fill.type == swf::FillType::RepeatingBitmap ||
                   fill.type == swf::FillType::NonSmoothedRepeatingBitmap;
  bool smoothed =
      fill.type == swf::FillType::RepeatingBitmap || fill.type == swf::FillType::ClippedBitmap;
  bool alphaOnly = onlyScalesAlpha(xf);

  // A smoothed picture drawn at under half its size is drawn from a copy
  // reduced by halves, so that every pixel still counts (a tiled one keeps
  // its own pixels, whose count the tiling relies on).
  int level = 0;
  if (smoothed && alphaOnly && !repeating) {
    cairo_matrix_t toDevice;
    cairo_get_matrix(ctx.cr, &toDevice);
    cairo_matrix_multiply(&toDevice, &*toPixels, &toDevice);
    double largest =
        std::max(std::hypot(toDevice.xx, toDevice.yx), std::hypot(toDevice.xy, toDevice.yy));
    while (level < 8 && largest * (1 << (level + 1)) <= 1.0) {
      ++level;
    }
  }
  cairo_surface_t* picture =
      alphaOnly ? ctx.cache->picture(*bitmap, level) : ctx.cache->tinted(*bitmap, xf);
  if (picture == nullptr) {
    return std::nullopt;
  }
  cairo_surface_t* full = level == 0 ? picture : ctx.cache->picture(*bitmap, 0);

  Pattern p(cairo_pattern_create_for_surface(picture));
  // A clipped picture goes on with its edge pixels beyond its rectangle.
  cairo_pattern_set_extend(p.get(), repeating ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_PAD);
  cairo_pattern_set_filter(p.get(), smoothed ? CAIRO_FILTER_BILINEAR : CAIRO_FILTER_NEAREST);
  placePattern(p.get(), *toPixels);
  if (picture != full) {
    // Picture pixels to the reduced copy's pixels.
    cairo_matrix_t m;
    cairo_pattern_get_matrix(p.get(), &m);
    cairo_matrix_t shrink;
    cairo_matrix_init_scale(&shrink,
                            static_cast<double>(cairo_image_surface_get_width(picture)) /
                                cairo_image_surface_get_width(full),
                            static_cast<double>(cairo_image_surface_get_height(picture)) /
                                cairo_image_surface_get_height(full));
    cairo_matrix_multiply(&m, &m, &shrink);
    cairo_pattern_set_matrix(p.get(), &m);
  }
  if (area && alphaOnly && !repeating) {
    if (Pattern copy = deviceCopyOf(ctx, *bitmap, picture, p.get())) {
      p = std::move(copy);
    }
  }
  return FillSource{std::move(p), alphaOnly ? xf.aMul : 1.0};
}

}  // namespace

std::optional<FillSource> fillSource(const DrawContext& ctx, const swf::FillStyle& fill,
                                     const player::ColorXf& xf, bool area) {
  if (ctx.outlinesOnly) {
    return FillSource{solid({0, 0, 0, 1})};
  }
  switch (fill.type) {
    case swf::FillType::Solid:
      return FillSource{solid(transformColor(fill.color, xf))};
    case swf::FillType::LinearGradient:
    case swf::FillType::RadialGradient:
    case swf::FillType::FocalRadialGradient:
      return gradientSource(fill, xf);
    case swf::FillType::RepeatingBitmap:
    case swf::FillType::ClippedBitmap:
    case swf::FillType::NonSmoothedRepeatingBitmap:
    case swf::FillType::NonSmoothedClippedBitmap:
      return bitmapSource(ctx, fill, xf, area);
  }
  return std::nullopt;
}

}  // namespace render
