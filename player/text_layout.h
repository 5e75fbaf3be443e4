// Laying out text: a text field's lines (plain text or the small HTML the
// movie uses) and a static text's glyph runs, as glyphs placed in the
// object's local pixels, ready for the draw list.
//
// A field lays its text out 2 px inside its rectangle (the gutter), then
// inside its margins. Each line is as high as the font's ascent plus descent
// at its size, and lines are spaced by the field's leading; the first
// baseline lies the ascent below the top of the text area. Lines are aligned
// left, centred or right within the text area; kerning pairs apply between
// neighbouring characters of one run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "player/draw_list.h"
#include "player/limits.h"
#include "player/shared_string.h"
#include "swf/types.h"

namespace player {

// A link's area on one line, in the field's local pixels.
struct TextLink {
  SharedString href, target;
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// A character a field draws: its index in the field's text (code points,
// paragraphs joined by "\r"), the glyph that draws it, and its span across
// its line, in the field's local pixels.
struct TextCharBox {
  std::size_t index = 0;
  std::size_t run = 0, glyph = 0;  // into TextLayout::runs and that run's glyphs
  double x0 = 0, x1 = 0;
};

// A line a field shows: its characters in TextLayout::chars, the text
// indices it covers (a caret at `end` stands after its last character), its
// top and bottom, and where its text starts.
struct TextLineBox {
  std::size_t firstChar = 0, endChar = 0;
  std::size_t begin = 0, end = 0;
  double top = 0, bottom = 0, left = 0;
};

struct TextLayout {
  std::vector<TextDraw> runs;  // matrices are the identity
  std::vector<TextLink> links;
  std::vector<TextCharBox> chars;  // a field's, line by line
  std::vector<TextLineBox> lines;  // a field's, top to bottom
  bool cut = false;                // text past the limit was left out
};

// A text field showing `textUtf8`: HTML when the field is an HTML field,
// else plain text. Paragraph breaks ("\n", "\r") start new lines only in a
// multiline field; `wordWrap` breaks lines at spaces (a word wider than the
// field at its characters). Lines that start below the field's bottom are
// left out; characters the font lacks are skipped.
TextLayout layoutEditText(const swf::DefineEditText& def, const swf::DefineFont3& font,
                          const std::string& textUtf8);
// The same, saying whether the text is HTML (code may write plain text into
// an HTML field). Only the first `maxBytes` bytes of the text are read (cut
// before a character, never inside one); `cut` says whether more were left.
TextLayout layoutEditText(const swf::DefineEditText& def, const swf::DefineFont3& font,
                          const std::string& textUtf8, bool html,
                          std::size_t maxBytes = limits::kLaidOutText);

// A static text: one run a text record, each glyph at the pen position its
// record gives, moved by the text's own translation. Records whose font is
// unknown are skipped. At most `maxGlyphs` glyphs are placed; `cut` says
// whether more were left.
TextLayout layoutStaticText(const swf::DefineText& text,
                            const std::function<const swf::DefineFont3*(std::uint16_t)>& fontById,
                            std::size_t maxGlyphs = limits::kLaidOutText);

}  // namespace player
