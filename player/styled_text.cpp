/*
 * Reads a field's source into paragraphs of styled characters, and joins those paragraphs back
 * into the characters that `text` gives. readFieldText builds the base style from the definition
 * and passes the source to the HTML reader or the plain reader. The plain reader gives every
 * character that one style, index 0.
 */
#include "player/styled_text.h"

#include "player/html_text.h"
#include "player/utf8.h"

namespace player {

StyledText readPlainText(std::u32string_view chars, const TextStyle& style, std::uint8_t align,
                         bool multiline) {
  StyledText text;
  text.styles.push_back(style);
  // Starting with one paragraph means even empty input yields the one paragraph the struct
  // requires.
  text.paragraphs.push_back(TextParagraph{align, {}, 0});
  for (size_t i = 0; i < chars.size(); ++i) {
    const char32_t c = chars[i];
    if (isParagraphBreak(c)) {
      if (!multiline) {
        continue;
      }
      // A "\r\n" pair ends one paragraph, not two.
      if (c == U'\r' && i + 1 < chars.size() && chars[i + 1] == U'\n') {
        ++i;
      }
      text.paragraphs.push_back(TextParagraph{align, {}, 0});
      continue;
    }
    text.paragraphs.back().chars.push_back(StyledChar{c, 0});
  }
  return text;
}

StyledText readFieldText(const swf::DefineEditText& def, std::string_view source, bool html) {
  const std::uint8_t align = def.layout ? def.layout->align : 0;
  TextStyle base;
  base.size = def.fontHeight / 20.0;
  base.color = def.textColor.value_or(swf::Rgba{0, 0, 0, 255});
  return html ? readHtmlText(source, base, align, def.multiline)
              : readPlainText(decodeUtf8(source), base, align, def.multiline);
}

std::u32string charactersOf(const StyledText& text) {
  std::u32string out;
  for (size_t p = 0; p < text.paragraphs.size(); ++p) {
    if (p > 0) {
      out.push_back(U'\r');
    }
    for (const StyledChar& c : text.paragraphs[p].chars) {
      out.push_back(c.code);
    }
  }
  return out;
}

}  // namespace player
