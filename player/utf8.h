// UTF-8, the encoding of every text the movie and the game hand the player.
#pragma once

#include <string>
#include <string_view>

namespace player {

// Code points of UTF-8 text; each malformed or cut-short sequence gives one
// U+FFFD.
std::u32string decodeUtf8(std::string_view s);

std::string encodeUtf8(std::u32string_view s);

}  // namespace player
