#include "player/text_field.h"

#include "player/styled_text.h"
#include "player/utf8.h"
#include "swf/types.h"

namespace player {

void TextField::setDefinition(const swf::DefineEditText* def) {
  def_ = def;
  source_ = def != nullptr && def->initialText ? *def->initialText : std::string();
  sourceIsHtml_ = def != nullptr && def->html;
  ++revision_;
}

std::string TextField::text() const {
  static const swf::DefineEditText kSingleLine;  // for a field without a definition
  return encodeUtf8(
      charactersOf(readFieldText(def_ != nullptr ? *def_ : kSingleLine, source_, sourceIsHtml_)));
}

void TextField::setText(std::string text) {
  source_ = std::move(text);
  sourceIsHtml_ = false;  // shown as it is, in the field's own format
  ++revision_;
}

}  // namespace player
