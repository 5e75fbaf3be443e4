#include "player/text_cache.h"

#include "player/library.h"
#include "player/shape.h"
#include "player/text_field.h"

namespace player {

const LaidOutText& TextCache::of(const TextField& field) {
  FieldEntry& entry = fields_[&field];
  const auto* def = field.definition();
  if (entry.definition == def && entry.source == field.source() &&
      entry.html == field.sourceIsHtml() && def != nullptr) {
    return entry.text;
  }
  entry.definition = def;
  entry.source = field.source();
  entry.html = field.sourceIsHtml();
  entry.text = LaidOutText{};
  const auto* font = def && def->fontId ? library_.font(*def->fontId) : nullptr;
  if (font != nullptr) {
    entry.text = layoutEditText(*def, *font, field.source(), field.sourceIsHtml());
  }
  return entry.text;
}

const LaidOutText& TextCache::of(const StaticText& text) {
  auto [it, added] = statics_.try_emplace(text.definition());
  if (!added) {
    return it->second;
  }
  if (text.definition() != nullptr) {
    it->second = layoutStaticText(*text.definition(),
                                  [this](std::uint16_t id) { return library_.font(id); });
  }
  return it->second;
}

}  // namespace player
