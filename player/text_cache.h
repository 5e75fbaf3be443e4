// Laid-out text for text fields and static texts, kept until the text
// changes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "player/text_layout.h"

namespace player {

class Library;
class TextField;
class StaticText;

// Runs and links in the object's local pixels.
using LaidOutText = TextLayout;

class TextCache {
 public:
  // Told each time a text is laid out without its font (the text's id, the
  // font's); the text, or that part of it, is left out.
  using MissingFont = std::function<void(std::uint16_t text, std::uint16_t font)>;
  // Told each time a text longer than the limit is laid out (the text's
  // id); what lies past the limit is left out.
  using TooLong = std::function<void(std::uint16_t text)>;

  explicit TextCache(const Library& library, MissingFont missingFont = {}, TooLong tooLong = {})
      : library_(library), missingFont_(std::move(missingFont)), tooLong_(std::move(tooLong)) {}
  const LaidOutText& of(const TextField& field);
  const LaidOutText& of(const StaticText& text);

 private:
  struct FieldEntry {
    const void* definition = nullptr;  // what the layout was made from
    std::string source;
    bool html = false;
    LaidOutText text;
  };
  [[nodiscard]] const swf::DefineFont3* font(std::uint16_t text, std::uint16_t id) const;
  void tell(std::uint16_t text, const LaidOutText& laidOut) const;

  const Library& library_;
  MissingFont missingFont_;
  TooLong tooLong_;
  std::unordered_map<const TextField*, FieldEntry> fields_;
  std::unordered_map<const void*, LaidOutText> statics_;  // by definition: shared
};

}  // namespace player
