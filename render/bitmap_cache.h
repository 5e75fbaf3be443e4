// Decoded pictures, kept across frames. Entries are found by the tag's
// address and checked against its contents, so that a tag freed and another
// made at the same address is never shown with the old picture.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

#include "player/draw_list.h"
#include "render/bitmap_decoder.h"

namespace render {

class BitmapCache {
 public:
  // The decoded picture, or nullptr when it cannot be decoded (a picture
  // that fails once is not tried again while it stays cached). Level n is
  // the picture reduced n times to half its size (at least 1 pixel), made
  // once and kept, for drawing it much smaller than its own size.
  cairo_surface_t* picture(const swf::DefineBitsJpeg3& bitmap, int level = 0);
  // The picture with a colour transform applied; the last one asked for
  // each picture is kept.
  cairo_surface_t* tinted(const swf::DefineBitsJpeg3& bitmap, const player::ColorXf& xf);

  void clear();
  [[nodiscard]] std::size_t size() const;

  // The one cache behind render::draw.
  static BitmapCache& shared();

 private:
  struct Entry {
    std::uint64_t fingerprint = 0;
    Surface picture;
    std::vector<Surface> reduced;  // levels 1, 2, ...
    bool failed = false;
    player::ColorXf tintXf;
    Surface tint;
  };
  Entry& entryFor(const swf::DefineBitsJpeg3& bitmap);

  mutable std::mutex mutex_;
  std::map<const swf::DefineBitsJpeg3*, Entry> entries_;
  std::size_t bytes_ = 0;
};

}  // namespace render
