// The movie's characters keyed by id, the frames of every timeline (shared
// by all instances of a symbol), the class bindings and library names.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "player/draw_list.h"
#include "swf/types.h"

namespace player {

// What all instances of a timeline share. A frame that holds nothing takes
// no room: a sprite may declare 65,535 frames in a few bytes.
struct Timeline {
  std::uint16_t id = 0;  // 0: the main timeline
  int totalFrames = 1;
  // The control tags of every frame (placements, removals, sounds) in
  // order, and the 1-based frame of each.
  std::vector<const swf::TagBody*> tags;
  std::vector<int> tagFrames;
  std::map<std::string, int, std::less<>> labels;  // name -> 1-based frame
  [[nodiscard]] int frameCount() const { return totalFrames; }
  // The control tags of one frame (1-based), in order.
  [[nodiscard]] std::span<const swf::TagBody* const> tagsOf(int frame) const;
};

class Library : public BitmapLookup {
 public:
  // Keeps pointers into `movie`, which must outlive the library.
  explicit Library(const swf::Movie& movie);

  [[nodiscard]] const swf::TagBody* character(std::uint16_t id) const;
  [[nodiscard]] const Timeline& mainTimeline() const { return main_; }
  [[nodiscard]] const Timeline* spriteTimeline(std::uint16_t id) const;
  // The class a SymbolClass entry binds to the character, or null.
  [[nodiscard]] const std::string* className(std::uint16_t id) const;
  // The library name an ExportAssets entry gives the character, or "".
  [[nodiscard]] const std::string& exportName(std::uint16_t id) const;
  [[nodiscard]] const swf::DefineFont3* font(std::uint16_t id) const;
  [[nodiscard]] const swf::DefineBitsJpeg* bitmap(std::uint16_t id) const override;
  [[nodiscard]] swf::Rgba background() const { return background_; }

 private:
  std::unordered_map<std::uint16_t, const swf::TagBody*> characters_;
  std::unordered_map<std::uint16_t, std::unique_ptr<Timeline>> sprites_;
  std::unordered_map<std::uint16_t, std::string> classNames_;
  std::unordered_map<std::uint16_t, std::string> exportNames_;
  Timeline main_;
  swf::Rgba background_{255, 255, 255, 255};
};

}  // namespace player
