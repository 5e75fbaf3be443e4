// The small HTML of the movie's text fields: <p align>, <font face size
// color letterSpacing kerning>, <a href target> and <br>, tag names in any
// case; other tags are read through. Entities: &amp; &lt; &gt; &quot;
// &apos; &nbsp; and numeric ones (&#66; &#x42;); an unknown one is text.
#pragma once

#include <cstdint>
#include <string_view>

#include "player/styled_text.h"

namespace player {

// Paragraphs (<p>, <br> and line breaks in the text) start new paragraphs
// only in a multiline field.
StyledText readHtmlText(std::string_view html, const TextStyle& base, std::uint8_t fieldAlign,
                        bool multiline);

}  // namespace player
