/*
 * Keeps decoded pictures and surfaces made from them under one byte budget. Entries are keyed by
 * the tag's address and checked by a fingerprint of its contents; each holds the decoded picture,
 * at most one tinted copy, halved levels made on demand and up to four device copies. bytes_
 * counts all of them, and makeRoom frees whole entries, least recently drawn first, never one
 * drawn in the current frame, which beginFrame advances. Every public method takes the mutex.
 */
#include "render/bitmap_cache.h"

#include <algorithm>
#include <cstring>

#include "render/color_transform.h"

namespace render {
namespace {

// Device copies kept for each picture: its places on one screen.
constexpr std::size_t kCopiesPerPicture = 4;

// FNV-1a over the sizes, the id and a few hundred bytes spread over the
// data: cheap each frame, and enough to tell two different tags apart.
std::uint64_t fingerprintOf(const swf::DefineBitsJpeg& bitmap) {
  // FNV-1a with the 64-bit offset basis and prime; each value is mixed one byte at a time, low
  // byte first.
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
    // About 256 samples per buffer: 1000 bytes gives a step of 4, so bytes 0, 4, ..., 996, plus
    // the last byte.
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
  // Stride times height, row padding included; a null surface counts 0.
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
  // Cairo needs a flush before its data is read directly and mark_dirty after it is written.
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
      // Each 32-bit pixel goes through transformPixel on its own.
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
  // Rounds up and never goes below 1: 5 by 1 becomes 3 by 1, scaled by 0.6 and 1.
  int w = std::max(1, (width + 1) / 2), h = std::max(1, (height + 1) / 2);
  Surface half(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
  if (cairo_surface_status(half.get()) != CAIRO_STATUS_SUCCESS) {
    return nullptr;
  }
  cairo_t* cr = cairo_create(half.get());
  cairo_scale(cr, static_cast<double>(w) / width, static_cast<double>(h) / height);
  cairo_set_source_surface(cr, source, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  // PAD keeps the edge pixels from fading into transparency beyond the picture; SOURCE replaces
  // the empty pixels instead of blending onto them.
  cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_paint(cr);
  cairo_destroy(cr);
  return half;
}

std::size_t bytesOf(const std::vector<Surface>& levels) {
  std::size_t sum = 0;
  for (const auto& level : levels) {
    sum += bytesOf(level.get());
  }
  return sum;
}

// `source` painted through `fill`'s filter and edge into an `area` of the
// device: each copy pixel is the device pixel the fill would have made.
Surface paintedCopy(cairo_surface_t* source, cairo_pattern_t* fill,
                    const cairo_matrix_t& deviceToPicture, const std::array<int, 4>& area) {
  Surface copy(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, area[2], area[3]));
  if (cairo_surface_status(copy.get()) != CAIRO_STATUS_SUCCESS) {
    return nullptr;
  }
  cairo_pattern_t* pattern = cairo_pattern_create_for_surface(source);
  cairo_pattern_set_filter(pattern, cairo_pattern_get_filter(fill));
  cairo_pattern_set_extend(pattern, cairo_pattern_get_extend(fill));
  cairo_matrix_t copyToPicture;
  // Copy pixel (u, v) is device pixel (u + area[0], v + area[1]): the translation applies first,
  // then deviceToPicture maps that into the picture.
  cairo_matrix_init_translate(&copyToPicture, area[0], area[1]);
  cairo_matrix_multiply(&copyToPicture, &copyToPicture, &deviceToPicture);
  cairo_pattern_set_matrix(pattern, &copyToPicture);
  cairo_t* cr = cairo_create(copy.get());
  cairo_set_source(cr, pattern);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_pattern_destroy(pattern);
  cairo_surface_flush(copy.get());
  return copy;
}

}  // namespace

BitmapCache::BitmapCache(std::size_t byteLimit) : byteLimit_(byteLimit) {}

void BitmapCache::beginFrame() {
  std::lock_guard lock(mutex_);
  ++frame_;
}

void BitmapCache::forget(std::map<const swf::DefineBitsJpeg*, Entry>::iterator it) {
  // Subtracts every byte the entry holds before erasing it; the iterator is invalid afterwards.
  bytes_ -= bytesOf(it->second.picture.get()) + bytesOf(it->second.tint.get()) +
            bytesOf(it->second.reduced);
  for (const auto& copy : it->second.copies) {
    bytes_ -= bytesOf(copy.copy.get());
  }
  entries_.erase(it);
}

bool BitmapCache::makeRoom(std::size_t wanted) {
  // Each pass scans all entries for the oldest drawnInFrame among those holding a picture and not
  // drawn this frame. Entries freed before a false return stay freed.
  while (bytes_ + wanted > byteLimit_) {
    auto oldest = entries_.end();
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      const bool holdsPixels = it->second.picture != nullptr;
      if (holdsPixels && it->second.drawnInFrame != frame_ &&
          (oldest == entries_.end() || it->second.drawnInFrame < oldest->second.drawnInFrame)) {
        oldest = it;
      }
    }
    // Everything left is drawn this frame or holds no picture.
    if (oldest == entries_.end()) {
      return false;
    }
    forget(oldest);
  }
  return true;
}

void BitmapCache::reportOnce(const swf::DefineBitsJpeg& bitmap, const std::string& what) {
  // One report per fingerprint; it is recorded even when no report function is set, so a later
  // setReport does not bring it back.
  if (reported_.insert(fingerprintOf(bitmap)).second && report_) {
    report_("picture " + std::to_string(bitmap.id) + " is left out: " + what);
  }
}

void BitmapCache::decodeInto(Entry& entry, const swf::DefineBitsJpeg& bitmap) {
  // The room is made from the size the header declares, before any pixel
  // is decoded: a picture that would not be held costs no decoding.
  try {
    // pictureSize may throw BitmapError as well, handled as a failed decode.
    const std::size_t wanted = pictureSize(bitmap).bytes();
    entry.leftOutBytes = 0;
    if (!makeRoom(wanted)) {
      // Kept so entryFor can try again in a later frame.
      entry.leftOutBytes = wanted;
      // One report for every picture left out so: a movie past the budget
      // may show many at once.
      if (!toldNoRoom_) {
        // Never reset, clear included. byteLimit_ >> 20 gives whole mebibytes: a limit of 256 <<
        // 20 shows 256.
        toldNoRoom_ = true;
        reportOnce(bitmap, "the pictures on screen already take the " +
                               std::to_string(byteLimit_ >> 20) +
                               " MB the player holds decoded (and others may be left out so)");
      }
      return;
    }
    entry.picture = decodeBitmap(bitmap);
  } catch (const BitmapError& error) {
    // A failed entry holds no picture and leftOutBytes 0, so it is not tried again until its
    // fingerprint changes.
    entry.failed = true;
    reportOnce(bitmap, error.what());
    return;
  }
  // The decoded size may differ from the declared one, so room is made again once it is counted.
  const std::size_t added = bytesOf(entry.picture.get());
  bytes_ += added;
  makeRoom(0);
}

BitmapCache::Entry& BitmapCache::entryFor(const swf::DefineBitsJpeg& bitmap) {
  auto it = entries_.find(&bitmap);
  // Within one frame a tag seen again is the same tag: the draw list holds it.
  if (it != entries_.end() && it->second.drawnInFrame == frame_) {
    return it->second;
  }
  // Otherwise the address may now hold another tag: a different fingerprint drops the old entry
  // and starts anew.
  std::uint64_t fingerprint = fingerprintOf(bitmap);
  if (it != entries_.end() && it->second.fingerprint != fingerprint) {
    forget(it);
    it = entries_.end();
  }
  if (it == entries_.end()) {
    Entry fresh;
    fresh.fingerprint = fingerprint;
    it = entries_.emplace(&bitmap, std::move(fresh)).first;
    // Marked as drawn before decoding, so the makeRoom calls inside decodeInto cannot take this
    // entry.
    it->second.drawnInFrame = frame_;
    decodeInto(it->second, bitmap);
  } else if (it->second.leftOutBytes != 0 && it->second.drawnInFrame != frame_ &&
             makeRoom(it->second.leftOutBytes)) {
    // Left out for want of room, which there is now.
    decodeInto(it->second, bitmap);
  }
  it->second.drawnInFrame = frame_;
  return it->second;
}

cairo_surface_t* BitmapCache::picture(const swf::DefineBitsJpeg& bitmap, int level) {
  std::lock_guard lock(mutex_);
  Entry& entry = entryFor(bitmap);
  cairo_surface_t* at = entry.picture.get();
  // Level n is the picture halved n times, made once and kept: 916 by 1371 at level 2 is 229 by
  // 343.
  for (int i = 1; i <= level && at != nullptr; ++i) {
    if (entry.reduced.size() < static_cast<std::size_t>(i)) {
      entry.reduced.push_back(halved(at));
      bytes_ += bytesOf(entry.reduced.back().get());
      // The entry is marked as drawn this frame, so this makeRoom cannot take it.
      makeRoom(0);
    }
    // A halving that failed stays stored as null and is not tried again.
    cairo_surface_t* next = entry.reduced[i - 1].get();
    if (next == nullptr) {
      break;  // could not be made: draw from the larger one
    }
    at = next;
  }
  return at;
}

cairo_surface_t* BitmapCache::tinted(const swf::DefineBitsJpeg& bitmap, const player::ColorXf& xf) {
  std::lock_guard lock(mutex_);
  Entry& entry = entryFor(bitmap);
  // Null when the picture was left out or failed to decode.
  if (entry.picture == nullptr) {
    return nullptr;
  }
  // One tint per picture: a different transform replaces it, so two transforms used in turn remake
  // it each time.
  if (entry.tint == nullptr || !(entry.tintXf == xf)) {
    bytes_ -= bytesOf(entry.tint.get());
    entry.tint = tintedCopy(entry.picture.get(), xf);
    entry.tintXf = xf;
    bytes_ += bytesOf(entry.tint.get());
    makeRoom(0);
  }
  return entry.tint.get();
}

cairo_surface_t* BitmapCache::deviceCopy(const swf::DefineBitsJpeg& bitmap, cairo_surface_t* source,
                                         cairo_pattern_t* fill,
                                         const cairo_matrix_t& deviceToPicture,
                                         const std::array<int, 4>& area) {
  std::lock_guard lock(mutex_);
  Entry& entry = entryFor(bitmap);
  const cairo_matrix_t& d = deviceToPicture;
  // The source surface is part of the placement, so copies made from a tint or a halved level are
  // kept apart from those made from the picture.
  const Placement asked{source,
                        {d.xx, d.yx, d.xy, d.yy, d.x0, d.y0},
                        static_cast<int>(cairo_pattern_get_filter(fill)),
                        static_cast<int>(cairo_pattern_get_extend(fill)),
                        area};
  for (auto it = entry.copies.begin(); it != entry.copies.end(); ++it) {
    // A hit moves to the back, keeping the copies ordered from least to most recently used.
    if (it->placement == asked) {
      std::rotate(it, it + 1, entry.copies.end());
      return entry.copies.back().copy.get();
    }
  }
  // A copy is painted only when the same placement misses twice in a row for this picture; the
  // first miss only records it and returns null.
  const bool askedBefore = entry.lastAsked == asked;
  entry.lastAsked = asked;
  if (!askedBefore) {
    return nullptr;
  }
  Surface copy = paintedCopy(source, fill, deviceToPicture, area);
  if (copy == nullptr) {
    return nullptr;
  }
  // Full: the least recently used copy goes.
  if (entry.copies.size() >= kCopiesPerPicture) {
    bytes_ -= bytesOf(entry.copies.front().copy.get());
    entry.copies.erase(entry.copies.begin());
  }
  bytes_ += bytesOf(copy.get());
  entry.copies.push_back({asked, std::move(copy)});
  // Taken before makeRoom(0); this entry is drawn this frame, so its copy survives it.
  cairo_surface_t* made = entry.copies.back().copy.get();
  makeRoom(0);
  return made;
}

void BitmapCache::clear() {
  std::lock_guard lock(mutex_);
  // Drops all entries; reported fingerprints, toldNoRoom_ and the frame count are kept.
  entries_.clear();
  bytes_ = 0;
}

std::size_t BitmapCache::size() const {
  std::lock_guard lock(mutex_);
  // Counts entries, failed and left-out ones with no picture included.
  return entries_.size();
}

std::size_t BitmapCache::bytes() const {
  std::lock_guard lock(mutex_);
  return bytes_;
}

void BitmapCache::setReport(Report report) {
  std::lock_guard lock(mutex_);
  report_ = std::move(report);
}

}  // namespace render
