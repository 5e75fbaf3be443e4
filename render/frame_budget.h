// What one frame may cost to draw, counted before anything is drawn: the
// edges drawn (each placement of a shape and each glyph of a run counted
// anew), the area that lines sweep and how deep masks nest. It is counted
// in the stage's own pixels, so that a frame keeps the same parts at every
// scale. What would pass the budget is left out of the frame: a shape
// whole, a run from the first glyph that does not fit, a mask too deep with
// all that it masks.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "player/draw_list.h"

namespace render {

enum class OverBudget { Edges, LineArea, MaskDepth };

// Told of each thing left out: why, and a sentence that names it.
using LeftOut = std::function<void(OverBudget why, const std::string& message)>;

// `list` within the frame's budget, or nothing when all of it is.
std::optional<player::DrawList> withinBudget(const player::DrawList& list, const LeftOut& leftOut);

}  // namespace render
