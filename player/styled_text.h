// What a text field holds, read from its source (plain text or the small
// HTML the movie uses) into paragraphs of styled characters: the one
// reading that both the layout and the field's `text` use, so that the text
// `text` gives is the text drawn.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "player/shared_string.h"
#include "swf/types.h"

namespace player {

// What one run of characters looks like.
struct TextStyle {
  double size = 12;
  swf::Rgba color{0, 0, 0, 255};
  double letterSpacing = 0;
  bool kerning = true;
  SharedString href, target;  // shared by the styles inside a link
};

struct StyledChar {
  char32_t code = 0;
  std::size_t style = 0;  // into StyledText::styles
};

struct TextParagraph {
  std::uint8_t align = 0;  // 0 left, 1 right, 2 centre, 3 justify (set as left)
  std::vector<StyledChar> chars;
  std::size_t style = 0;  // for an empty paragraph's height
};

struct StyledText {
  std::vector<TextStyle> styles;
  std::vector<TextParagraph> paragraphs;  // at least one
};

inline bool isParagraphBreak(char32_t c) { return c == U'\n' || c == U'\r'; }

// Plain text: "\n", "\r" and "\r\n" end a paragraph in a multiline field
// and are dropped in a single-line one.
StyledText readPlainText(std::u32string_view chars, const TextStyle& style, std::uint8_t align,
                         bool multiline);

// A field's source in its own format (size, colour, alignment), read as
// HTML or as plain text.
StyledText readFieldText(const swf::DefineEditText& def, std::string_view source, bool html);

// The characters as `text` gives them: the paragraphs joined by "\r", the
// platform's paragraph break.
std::u32string charactersOf(const StyledText& text);

}  // namespace player
