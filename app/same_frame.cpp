#include "app/same_frame.h"

#include <algorithm>
#include <variant>
#include <vector>

namespace app {
namespace {

bool transparent(const player::ColorXf& color) {
  return std::max(0.0, 255 * color.aMul) + color.aAdd <= 0;
}

bool transparent(const player::DrawCommand& command) {
  if (const auto* shape = std::get_if<player::ShapeDraw>(&command)) {
    return transparent(shape->color);
  }
  if (const auto* text = std::get_if<player::TextDraw>(&command)) {
    return transparent(text->colorXf);
  }
  return false;
}

using Commands = std::vector<const player::DrawCommand*>;

// The commands that leave a mark. A fully transparent shape or text draws
// nothing (the intro's faded pieces go on moving under the title screen),
// and neither does a mask whose masked part draws nothing; a mask's own
// outline counts whatever its alpha.
Commands marking(const player::DrawList& list) {
  struct OpenMask {
    const player::DrawCommand* begin;
    const player::DrawCommand* masked = nullptr;  // BeginMasked, once reached
    Commands outline, content;
  };
  Commands out;
  std::vector<OpenMask> open;
  const auto into = [&]() -> Commands& {
    if (open.empty()) {
      return out;
    }
    return open.back().masked != nullptr ? open.back().content : open.back().outline;
  };
  // Hands a finished mask to what encloses it; `end` is null for a mask the
  // list leaves open.
  const auto close = [&](const player::DrawCommand* end) {
    OpenMask mask = std::move(open.back());
    open.pop_back();
    if (end != nullptr && mask.masked != nullptr && mask.content.empty()) {
      return;  // masks nothing that shows
    }
    Commands& parent = into();
    parent.push_back(mask.begin);
    parent.insert(parent.end(), mask.outline.begin(), mask.outline.end());
    if (mask.masked != nullptr) {
      parent.push_back(mask.masked);
    }
    parent.insert(parent.end(), mask.content.begin(), mask.content.end());
    if (end != nullptr) {
      parent.push_back(end);
    }
  };
  for (const player::DrawCommand& command : list.commands) {
    if (std::holds_alternative<player::BeginMask>(command)) {
      open.push_back({&command, nullptr, {}, {}});
    } else if (std::holds_alternative<player::BeginMasked>(command) && !open.empty() &&
               open.back().masked == nullptr) {
      open.back().masked = &command;
    } else if (std::holds_alternative<player::EndMask>(command) && !open.empty()) {
      close(&command);
    } else {
      const bool outline = !open.empty() && open.back().masked == nullptr;
      if (outline || !transparent(command)) {
        into().push_back(&command);
      }
    }
  }
  while (!open.empty()) {
    close(nullptr);  // a list that leaves masks open is compared as it stands
  }
  return out;
}

}  // namespace

bool sameFrame(const player::DrawList& a, const player::DrawList& b) {
  if (a.stageWidth != b.stageWidth || a.stageHeight != b.stageHeight ||
      a.background != b.background || a.bitmaps != b.bitmaps) {
    return false;
  }
  const Commands marksA = marking(a);
  const Commands marksB = marking(b);
  return std::equal(marksA.begin(), marksA.end(), marksB.begin(), marksB.end(),
                    [](const player::DrawCommand* x, const player::DrawCommand* y) {
                      return player::sameDrawing(*x, *y);
                    });
}

}  // namespace app
