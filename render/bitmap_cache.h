// Decoded pictures, kept across frames. Entries are found by the tag's
// address and checked against its contents, so that a tag freed and another
// made at the same address is never shown with the old picture.
//
// The pictures held decoded stay within the player's byte limit: when a new
// one would pass it, the pictures least lately drawn are let go first, never
// one drawn in the frame being drawn. A picture that cannot be held even so,
// or cannot be decoded at all, is left out and reported once.
#pragma once

#include <cairo.h>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "player/draw_list.h"
#include "render/bitmap_decoder.h"

namespace render {

class BitmapCache {
 public:
  // Where reports of pictures left out go (nowhere unless set).
  using Report = std::function<void(const std::string&)>;

  explicit BitmapCache(std::size_t byteLimit);

  // A new frame starts: pictures asked for from now on are on screen.
  void beginFrame();

  // The decoded picture, or nullptr when it cannot be decoded (a picture
  // that fails once is not tried again while it stays cached). Level n is
  // the picture reduced n times to half its size (at least 1 pixel), made
  // once and kept, for drawing it much smaller than its own size.
  cairo_surface_t* picture(const swf::DefineBitsJpeg& bitmap, int level = 0);
  // The picture with a colour transform applied; the last one asked for
  // each picture is kept.
  cairo_surface_t* tinted(const swf::DefineBitsJpeg& bitmap, const player::ColorXf& xf);

  // `source` (the picture or one of its reduced copies) as `fill` paints it
  // into the device pixels of `area` ({x, y, width, height}), made once:
  // a picture that stands still on the screen is filtered on the first
  // frames only. Nothing until the same placement has been asked for twice
  // in a row (a moving picture would make a copy every frame), or when the
  // copy cannot be made.
  cairo_surface_t* deviceCopy(const swf::DefineBitsJpeg& bitmap, cairo_surface_t* source,
                              cairo_pattern_t* fill, const cairo_matrix_t& deviceToPicture,
                              const std::array<int, 4>& area);

  void clear();
  [[nodiscard]] std::size_t size() const;
  // Bytes of decoded pixels held, copies included.
  [[nodiscard]] std::size_t bytes() const;
  void setReport(Report report);

 private:
  // Where a device copy stands and how it was filtered.
  struct Placement {
    cairo_surface_t* source = nullptr;
    std::array<double, 6> deviceToPicture{};
    int filter = 0, extend = 0;
    std::array<int, 4> area{};
    bool operator==(const Placement&) const = default;
  };
  struct DeviceCopy {
    Placement placement;
    Surface copy;
  };
  struct Entry {
    std::uint64_t fingerprint = 0;
    Surface picture;
    std::vector<Surface> reduced;  // levels 1, 2, ...
    bool failed = false;
    std::size_t leftOutBytes = 0;  // decoded but not held: no room left
    player::ColorXf tintXf;
    Surface tint;
    std::uint64_t drawnInFrame = 0;
    std::vector<DeviceCopy> copies;  // the latest last
    std::optional<Placement> lastAsked;
  };
  Entry& entryFor(const swf::DefineBitsJpeg& bitmap);
  void decodeInto(Entry& entry, const swf::DefineBitsJpeg& bitmap);
  // Lets go of pictures not drawn in this frame, least lately drawn first,
  // until `wanted` more bytes fit; false when they still do not.
  bool makeRoom(std::size_t wanted);
  void forget(std::map<const swf::DefineBitsJpeg*, Entry>::iterator it);
  void reportOnce(const swf::DefineBitsJpeg& bitmap, const std::string& what);

  mutable std::mutex mutex_;
  std::size_t byteLimit_;
  std::map<const swf::DefineBitsJpeg*, Entry> entries_;
  std::size_t bytes_ = 0;
  std::uint64_t frame_ = 1;
  Report report_;
  std::set<std::uint64_t> reported_;  // fingerprints
  bool toldNoRoom_ = false;
};

}  // namespace render
