/*
 * Maps pointer points to carets, picks double-click words, and splits a layout's runs so that
 * selected glyphs are drawn inverted on boxes of their own. All three work in code-point text
 * indices, the indices the layout's character and line boxes carry.
 */
#include "player/text_selection.h"

#include <cwctype>

namespace player {

std::size_t caretAt(const TextLayout& layout, double x, double y) {
  if (layout.lines.empty()) {
    return 0;
  }
  // A point below every line uses the last line; one above all of them lands in the first, since y
  // is below its bottom.
  const TextLineBox* line = &layout.lines.back();
  for (const TextLineBox& l : layout.lines) {
    if (y < l.bottom) {
      line = &l;
      break;
    }
  }
  for (std::size_t i = line->firstChar; i < line->endChar; ++i) {
    const TextCharBox& c = layout.chars[i];
    // The midpoint decides the side: a point in a character's left half puts the caret before it.
    if (x < (c.x0 + c.x1) / 2) {
      return c.index;
    }
  }
  return line->end;
}

namespace {

bool isWordCharacter(char32_t c) {
  // Any non-ASCII code point is a word character except the no-break space and the line and
  // paragraph separators. ASCII uses iswalnum, so punctuation and '_' end a word.
  return c >= 0x80 ? !(c == 0xA0 || c == 0x2028 || c == 0x2029)
                   : std::iswalnum(static_cast<wint_t>(c)) != 0;
}

swf::Rgba opposite(const swf::Rgba& c) {
  return {static_cast<std::uint8_t>(255 - c.r), static_cast<std::uint8_t>(255 - c.g),
          static_cast<std::uint8_t>(255 - c.b), c.a};
}

}  // namespace

std::pair<std::size_t, std::size_t> wordAround(std::u32string_view text, std::size_t index) {
  // An index at or past the end gives an empty range at the end.
  if (index >= text.size()) {
    return {text.size(), text.size()};
  }
  if (!isWordCharacter(text[index])) {
    return {index, index + 1};
  }
  std::size_t begin = index;
  std::size_t end = index + 1;
  while (begin > 0 && isWordCharacter(text[begin - 1])) {
    --begin;
  }
  while (end < text.size() && isWordCharacter(text[end])) {
    ++end;
  }
  return {begin, end};
}

std::vector<TextDraw> selectedRuns(const TextLayout& layout, std::size_t begin, std::size_t end) {
  // Which glyphs of each run draw a selected character.
  std::vector<std::vector<const TextCharBox*>> selected(layout.runs.size());
  for (std::size_t r = 0; r < layout.runs.size(); ++r) {
    selected[r].resize(layout.runs[r].glyphs.size(), nullptr);
  }
  for (const TextCharBox& c : layout.chars) {
    if (c.index >= begin && c.index < end) {
      // .at throws if a box names a run or glyph outside the layout.
      selected.at(c.run).at(c.glyph) = &c;
    }
  }
  // The box of a character spans its line.
  std::vector<const TextLineBox*> lineOf(layout.chars.size(), nullptr);
  for (const TextLineBox& line : layout.lines) {
    for (std::size_t i = line.firstChar; i < line.endChar; ++i) {
      lineOf[i] = &line;
    }
  }
  std::vector<TextDraw> out;
  for (std::size_t r = 0; r < layout.runs.size(); ++r) {
    const TextDraw& run = layout.runs[r];
    bool current = false;
    for (std::size_t g = 0; g < run.glyphs.size(); ++g) {
      const TextCharBox* box = selected[r][g];
      const bool isSelected = box != nullptr;
      // A new part starts at each run's beginning and wherever the selection state flips, so a run
      // selected in the middle becomes three parts.
      if (g == 0 || isSelected != current) {
        TextDraw part = run;
        part.glyphs.clear();
        if (isSelected) {
          part.color = opposite(run.color);
          part.backgroundColor = run.color;
        }
        out.push_back(std::move(part));
        current = isSelected;
      }
      out.back().glyphs.push_back(run.glyphs[g]);
      if (isSelected) {
        // The box's offset in chars finds its line. The background spans the character's width and
        // the line's full height.
        const TextLineBox* line = lineOf[static_cast<std::size_t>(box - layout.chars.data())];
        out.back().backgrounds.push_back(TextBackground{box->x0, line->top, box->x1, line->bottom});
      }
    }
  }
  return out;
}

}  // namespace player
