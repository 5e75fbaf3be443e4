/*
 * Lays out the text of fields and static text and keeps each result, reporting through optional
 * callbacks when a font is not in the library or a layout was cut. Field entries are keyed by the
 * field's address and are rebuilt whenever its definition, source or HTML flag differs. Static
 * entries are keyed by definition and are laid out only once.
 */
#include "player/text_cache.h"

#include "player/library.h"
#include "player/shape.h"
#include "player/text_field.h"

namespace player {

const swf::DefineFont3* TextCache::font(std::uint16_t text, std::uint16_t id) const {
  const auto* found = library_.font(id);
  if (found == nullptr && missingFont_) {
    missingFont_(text, id);
  }
  return found;
}

void TextCache::tell(std::uint16_t text, const LaidOutText& laidOut) const {
  if (laidOut.cut && tooLong_) {
    tooLong_(text);
  }
}

const LaidOutText& TextCache::of(const TextField& field) {
  FieldEntry& entry = fields_[&field];
  const auto* def = field.definition();
  // A field with no definition is never served from the cache, so it is reset on every call.
  if (entry.definition == def && entry.source == field.source() &&
      entry.html == field.sourceIsHtml() && def != nullptr) {
    return entry.text;
  }
  entry.definition = def;
  entry.source = field.source();
  entry.html = field.sourceIsHtml();
  // Clearing first means a missing font leaves an empty layout rather than the previous text.
  entry.text = LaidOutText{};
  const swf::DefineFont3* face = def && def->fontId ? font(def->id, *def->fontId) : nullptr;
  if (face != nullptr) {
    entry.text = layoutEditText(*def, *face, field.source(), field.sourceIsHtml());
    tell(def->id, entry.text);
  }
  return entry.text;
}

const LaidOutText& TextCache::of(const StaticText& text) {
  // A null definition also gets an entry, which stays empty.
  auto [it, added] = statics_.try_emplace(text.definition());
  if (!added) {
    return it->second;
  }
  if (text.definition() != nullptr) {
    const std::uint16_t textId = text.definition()->id;
    it->second = layoutStaticText(*text.definition(),
                                  [this, textId](std::uint16_t id) { return font(textId, id); });
    tell(textId, it->second);
  }
  return it->second;
}

}  // namespace player
