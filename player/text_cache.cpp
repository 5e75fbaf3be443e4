#include "player/text_cache.h"

#include "player/library.h"
#include "player/shape.h"
#include "player/text_field.h"
#ifdef VORTAMEL_HAVE_TEXT_LAYOUT
#include "player/text_layout.h"
#endif

namespace player {

namespace {

#ifdef VORTAMEL_HAVE_TEXT_LAYOUT
LaidOutText fromLayout(TextLayout layout) {
  LaidOutText out;
  out.runs = std::move(layout.runs);
  for (auto& l : layout.links) {
    out.links.push_back({std::move(l.href), std::move(l.target), l.x0, l.y0, l.x1, l.y1});
  }
  return out;
}
#endif

}  // namespace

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
#ifdef VORTAMEL_HAVE_TEXT_LAYOUT
  const auto* font = def && def->fontId ? library_.font(*def->fontId) : nullptr;
  if (font != nullptr) {
    entry.text = fromLayout(layoutEditText(*def, *font, field.source(), field.sourceIsHtml()));
  }
#endif
  return entry.text;
}

const LaidOutText& TextCache::of(const StaticText& text) {
  auto [it, added] = statics_.try_emplace(text.definition());
  if (!added) {
    return it->second;
  }
#ifdef VORTAMEL_HAVE_TEXT_LAYOUT
  if (text.definition() != nullptr) {
    it->second = fromLayout(layoutStaticText(
        *text.definition(), [this](std::uint16_t id) { return library_.font(id); }));
  }
#endif
  return it->second;
}

}  // namespace player
