// TextField: a text field of the movie. It shows its initial text until the
// game sets `text`; the change shows at the next drawing, in the field's own
// format.
#pragma once

#include <cstddef>
#include <string>

#include "player/display_object.h"

namespace swf {
struct DefineEditText;
}

namespace player {

class TextField : public InteractiveObject {
 public:
  TextField() : InteractiveObject(DisplayKind::TextField) {}

  // The text the field shows: without the markup of an HTML field, its
  // paragraphs joined by "\r"; in a single-line field, one line.
  [[nodiscard]] std::string text() const;
  // Replaces the text (UTF-8) at once; an HTML field then shows it as plain text.
  void setText(std::string text);
  // What the field lays out: its HTML (an HTML field that code has not
  // written) or plain text.
  [[nodiscard]] const std::string& source() const { return source_; }
  [[nodiscard]] bool sourceIsHtml() const { return sourceIsHtml_; }

  // Whether the user may select the field's text (never edit it).
  [[nodiscard]] bool selectable() const;
  // The selected characters [begin, end) of text(), in code points; begin
  // == end when nothing is selected. Setting the text clears the selection.
  [[nodiscard]] std::size_t selectionBeginIndex() const { return selectionBegin_; }
  [[nodiscard]] std::size_t selectionEndIndex() const { return selectionEnd_; }
  void setSelection(std::size_t begin, std::size_t end);
  [[nodiscard]] std::string selectedText() const;

  [[nodiscard]] std::string describe() const override { return "[object TextField]"; }

  // Player internals.
  void setDefinition(const swf::DefineEditText* def);
  [[nodiscard]] const swf::DefineEditText* definition() const { return def_; }
  // Counts changes of the text, so that a cached layout can tell it is stale.
  [[nodiscard]] unsigned revision() const { return revision_; }

 private:
  const swf::DefineEditText* def_ = nullptr;
  std::string source_;
  bool sourceIsHtml_ = false;
  unsigned revision_ = 0;
  std::size_t selectionBegin_ = 0, selectionEnd_ = 0;
};

}  // namespace player
