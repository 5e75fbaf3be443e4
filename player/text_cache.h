// Laid-out text for text fields and static texts, kept until the text
// changes. Without the text layout compiled in, texts lay out empty.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "player/draw_list.h"

namespace player {

class Library;
class TextField;
class StaticText;

struct LinkArea {
  std::string href, target;
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // the field's local pixels
};

struct LaidOutText {
  std::vector<TextDraw> runs;  // in the object's local pixels
  std::vector<LinkArea> links;
};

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
