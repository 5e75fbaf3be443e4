// Helpers for the placeholder texts and labels: lines set in whatever font
// the movie holds under an id, so that they work with the real fonts too.
#pragma once

#include <cstdint>
#include <string_view>

#include "assets/builder/movie_builder.h"
#include "swf/types.h"

namespace movie::placeholder {

// A one-line static text, its origin at the left of the baseline, plus the
// pen's x offset and baseline y in pixels.
swf::DefineText staticLine(const builder::MovieBuilder& movie, std::uint16_t id,
                           std::uint16_t fontId, double sizePx, swf::Rgba color,
                           std::u32string_view text, double x, double baseline);

// The advance of a line in pixels.
double lineWidth(const builder::MovieBuilder& movie, std::uint16_t fontId, double sizePx,
                 std::u32string_view text);

}  // namespace movie::placeholder
