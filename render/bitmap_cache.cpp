#include "render/bitmap_cache.h"

#include <algorithm>
#include <cstring>

#include "render/color_transform.h"

namespace render {
namespace {

// Past this many bytes of decoded pictures the cache starts afresh.
constexpr std::size_t kMaxBytes = std::size_t{256} << 20;

// FNV-1a over the sizes, the id and a few hundred bytes spread over the
// data: cheap each frame, and enough to tell two different tags apart.
std::uint64_t fingerprintOf(const swf::DefineBitsJpeg3& bitmap) {
  std::uint64_t h = 1469598103934665603ULL;
  auto mix = [&h](std::uint64_t v) {
    for (int i = 0; i < 8; ++i) {
      h ^= (v >> (8 * i)) & 0xff;
      h *= 1099511628211ULL;
    }
  };
  mix(bitmap.id);
  for (const swf::Bytes* data : {&bitmap.jpegData, &bitmap.alphaData}) {
    mix(data->size());
    std::size_t step = data->size() / 256 + 1;
    for (std::size_t i = 0; i < data->size(); i += step) {
      mix((*data)[i]);
    }
    if (!data->empty()) {
      mix(data->back());
    }
  }
  return h;
}

std::size_t bytesOf(cairo_surface_t* s) {
  if (s == nullptr) {
    return 0;
  }
  return static_cast<std::size_t>(cairo_image_surface_get_stride(s)) *
         static_cast<std::size_t>(cairo_image_surface_get_height(s));
}

Surface tintedCopy(cairo_surface_t* source, const player::ColorXf& xf) {
  int width = cairo_image_surface_get_width(source);
  int height = cairo_image_surface_get_height(source);
  Surface copy(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
  if (cairo_surface_status(copy.get()) != CAIRO_STATUS_SUCCESS) {
    return nullptr;
  }
  cairo_surface_flush(source);
  cairo_surface_flush(copy.get());
  const unsigned char* from = cairo_image_surface_get_data(source);
  unsigned char* to = cairo_image_surface_get_data(copy.get());
  int fromStride = cairo_image_surface_get_stride(source);
  int toStride = cairo_image_surface_get_stride(copy.get());
  for (int y = 0; y < height; ++y) {
    const auto* in = reinterpret_cast<const std::uint32_t*>(from + std::ptrdiff_t{y} * fromStride);
    auto* out = reinterpret_cast<std::uint32_t*>(to + std::ptrdiff_t{y} * toStride);
    for (int x = 0; x < width; ++x) {
      out[x] = transformPixel(in[x], xf);
    }
  }
  cairo_surface_mark_dirty(copy.get());
  return copy;
}

// Half the size, each output pixel the mean of the pixels it covers.
Surface halved(cairo_surface_t* source) {
  int width = cairo_image_surface_get_width(source);
  int height = cairo_image_surface_get_height(source);
  int w = std::max(1, (width + 1) / 2), h = std::max(1, (height + 1) / 2);
  Surface half(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
  if (cairo_surface_status(half.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
  cairo_t* cr = cairo_create(half.get());
  cairo_scale(cr, static_cast<double>(w) / width, static_cast<double>(h) / height);
  cairo_set_source_surface(cr, source, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_paint(cr);
  cairo_destroy(cr);
  return half;
}

}  // namespace

BitmapCache::Entry& BitmapCache::entryFor(const swf::DefineBitsJpeg3& bitmap) {
  std::uint64_t fingerprint = fingerprintOf(bitmap);
  auto it = entries_.find(&bitmap);
  if (it != entries_.end() && it->second.fingerprint == fingerprint) {
    return it->second;
  }
  if (it != entries_.end()) {
    bytes_ -= bytesOf(it->second.picture.get()) + bytesOf(it->second.tint.get());
    for (const auto& level : it->second.reduced) bytes_ -= bytesOf(level.get());
    entries_.erase(it);
  }

  Entry entry;
  entry.fingerprint = fingerprint;
  try {
    entry.picture = decodeBitmap(bitmap);
  } catch (const BitmapError&) {
    entry.failed = true;
  }
  std::size_t added = bytesOf(entry.picture.get());
  if (bytes_ + added > kMaxBytes) {
    entries_.clear();
    bytes_ = 0;
  }
  bytes_ += added;
  return entries_.emplace(&bitmap, std::move(entry)).first->second;
}

cairo_surface_t* BitmapCache::picture(const swf::DefineBitsJpeg3& bitmap, int level) {
  std::lock_guard lock(mutex_);
  Entry& entry = entryFor(bitmap);
  cairo_surface_t* at = entry.picture.get();
  for (int i = 1; i <= level && at != nullptr; ++i) {
    if (entry.reduced.size() < static_cast<std::size_t>(i)) {
      entry.reduced.push_back(halved(at));
      bytes_ += bytesOf(entry.reduced.back().get());
    }
    cairo_surface_t* next = entry.reduced[i - 1].get();
    if (next == nullptr) break;  // could not be made: draw from the larger one
    at = next;
  }
  return at;
}

cairo_surface_t* BitmapCache::tinted(const swf::DefineBitsJpeg3& bitmap,
                                     const player::ColorXf& xf) {
  std::lock_guard lock(mutex_);
  Entry& entry = entryFor(bitmap);
  if (entry.picture == nullptr) {
    return nullptr;
  }
  if (entry.tint == nullptr || !(entry.tintXf == xf)) {
    bytes_ -= bytesOf(entry.tint.get());
    entry.tint = tintedCopy(entry.picture.get(), xf);
    entry.tintXf = xf;
    bytes_ += bytesOf(entry.tint.get());
  }
  return entry.tint.get();
}

void BitmapCache::clear() {
  std::lock_guard lock(mutex_);
  entries_.clear();
  bytes_ = 0;
}

std::size_t BitmapCache::size() const {
  std::lock_guard lock(mutex_);
  return entries_.size();
}

BitmapCache& BitmapCache::shared() {
  static BitmapCache cache;
  return cache;
}

}  // namespace render
