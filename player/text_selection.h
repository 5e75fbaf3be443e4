// Selecting a field's text with the pointer: where a caret falls, the word
// a double click takes, and how the selected characters are drawn.
#pragma once

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

#include "player/text_layout.h"

namespace player {

// The caret nearest to a point in the field's local pixels: on the line at
// that height (the first or the last line above or below them all), before
// the character whose middle lies right of the point, else at the line's
// end. 0 for a field that shows nothing.
std::size_t caretAt(const TextLayout& layout, double x, double y);

// The characters [begin, end) a double click on character `index` selects:
// the word it is part of (letters and digits), else the character alone.
std::pair<std::size_t, std::size_t> wordAround(std::u32string_view text, std::size_t index);

// The field's runs with the characters [begin, end) drawn selected: each
// on a box of its own colour, in the opposite colour.
std::vector<TextDraw> selectedRuns(const TextLayout& layout, std::size_t begin, std::size_t end);

}  // namespace player
