/*
 * Keeps a field's source text, whether that source is HTML, a revision count and a selection in
 * code points. Changing the definition or the text bumps the revision and collapses the selection.
 * text() and selectedText() rebuild the shown text from the source on each call.
 */
#include "player/text_field.h"

#include <algorithm>

#include "player/styled_text.h"
#include "player/utf8.h"
#include "swf/types.h"

namespace player {

void TextField::setDefinition(const swf::DefineEditText* def) {
  def_ = def;
  source_ = def != nullptr && def->initialText ? *def->initialText : std::string();
  sourceIsHtml_ = def != nullptr && def->html;
  ++revision_;
  setSelection(0, 0);
}

std::string TextField::text() const {
  // A field with no definition is read with a default-constructed definition's settings.
  static const swf::DefineEditText kSingleLine;  // for a field without a definition
  return encodeUtf8(
      charactersOf(readFieldText(def_ != nullptr ? *def_ : kSingleLine, source_, sourceIsHtml_)));
}

void TextField::setText(std::string text) {
  source_ = std::move(text);
  sourceIsHtml_ = false;  // shown as it is, in the field's own format
  ++revision_;
  setSelection(0, 0);  // the selected characters are gone
}

bool TextField::selectable() const { return def_ != nullptr && !def_->noSelect; }

void TextField::setSelection(std::size_t begin, std::size_t end) {
  selectionBegin_ = std::min(begin, end);
  selectionEnd_ = std::max(begin, end);
}

std::string TextField::selectedText() const {
  if (selectionBegin_ == selectionEnd_) {
    return {};
  }
  // Selection indices count code points, so the text is decoded before slicing; both ends are
  // clamped because setSelection accepts any indices.
  const std::u32string chars = decodeUtf8(text());
  const std::size_t begin = std::min(selectionBegin_, chars.size());
  const std::size_t end = std::min(selectionEnd_, chars.size());
  return encodeUtf8(std::u32string_view(chars).substr(begin, end - begin));
}

}  // namespace player
