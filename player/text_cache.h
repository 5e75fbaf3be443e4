// Laid-out text for text fields and static texts, kept until the text
// changes.
#pragma once

#include <string>
#include <unordered_map>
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
  explicit TextCache(const Library& library) : library_(library) {}
  const LaidOutText& of(const TextField& field);
  const LaidOutText& of(const StaticText& text);

 private:
  struct FieldEntry {
    const void* definition = nullptr;  // what the layout was made from
    std::string source;
    bool html = false;
    LaidOutText text;
  };
  const Library& library_;
  std::unordered_map<const TextField*, FieldEntry> fields_;
  std::unordered_map<const void*, LaidOutText> statics_;  // by definition: shared
};

}  // namespace player
