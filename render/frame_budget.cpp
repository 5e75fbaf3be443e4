/*
 * Walks the draw list once, adding the edges and line area of each shape and the edges of each
 * glyph to running totals for the frame, and tracking how deep masks nest. Nothing is copied while
 * everything fits. At the first thing left out, a new list is started from the commands kept so
 * far, and every command kept after that is appended to it. So the result is empty exactly when
 * nothing was left out. Each thing left out is reported through the `LeftOut` callback with a
 * sentence that names it.
 */
#include "render/frame_budget.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "player/limits.h"

namespace render {
namespace {

namespace limits = player::limits;

std::size_t segmentsOf(const std::vector<player::Contour>& contours) {
  std::size_t n = 0;
  for (const player::Contour& contour : contours) {
    n += contour.segments.size();
  }
  return n;
}

// The edges a shape draws, fills and lines alike, and the area its lines
// sweep: at each segment, the pen's square.
struct ShapeCost {
  std::size_t edges = 0;
  double lineArea = 0;
};

// Without built outlines, the shape's records stand in for its edges. The line area is then the
// record count times the square of the widest line, not a sum over lines. With outlines, a scaling
// pen's width is multiplied by sqrt|det| of the matrix: a 40-twip line under a 3x scale is 6 px,
// so 10 segments add 360.
ShapeCost costOf(const player::ShapeDraw& shape) {
  ShapeCost cost;
  if (shape.outlines == nullptr) {
    cost.edges = shape.shape->shape.records.size();
    for (const swf::LineStyle& line : shape.shape->shape.lines) {
      // Twips to pixels, at least one: a 10-twip line counts as 1 px wide, not 0.5.
      const double width = std::max(1.0, line.width / 20.0);
      cost.lineArea = std::max(cost.lineArea, static_cast<double>(cost.edges) * width * width);
    }
    return cost;
  }
  const player::Affine& m = shape.matrix;
  const double objectScale = std::sqrt(std::abs(m.a * m.d - m.b * m.c));
  for (const player::ShapeLayer& layer : shape.outlines->layers) {
    for (const player::FillPath& fill : layer.fills) {
      cost.edges += segmentsOf(fill.contours);
    }
    for (const player::StrokePath& path : layer.strokes) {
      const std::size_t segments = segmentsOf(path.contours);
      cost.edges += segments;
      if (path.style) {
        const bool fixed = path.style->noHScale || path.style->noVScale;
        // A line that ignores horizontal or vertical scale keeps its plain width.
        const double width = std::max(1.0, path.style->width / 20.0 * (fixed ? 1.0 : objectScale));
        cost.lineArea += static_cast<double>(segments) * width * width;
      }
    }
  }
  return cost;
}

std::size_t glyphEdges(const player::TextDraw& text, const player::PlacedGlyph& glyph) {
  if (text.font == nullptr || glyph.index >= text.font->glyphs.size()) {
    return 0;
  }
  return text.font->glyphs[glyph.index].records.size();
}

// The EndMask that closes the mask beginning at `begin`, or the list's end.
std::size_t endOfMask(const std::vector<player::DrawCommand>& commands, std::size_t begin) {
  // The `BeginMask` at `begin` raises `open` to 1. Nested pairs raise and lower it. The `EndMask`
  // that brings it back to 0 is the matching one.
  int open = 0;
  for (std::size_t i = begin; i < commands.size(); ++i) {
    if (std::holds_alternative<player::BeginMask>(commands[i])) {
      ++open;
    } else if (std::holds_alternative<player::EndMask>(commands[i]) && --open == 0) {
      return i;
    }
  }
  return commands.size();
}

std::string nameOf(const player::DrawCommand& command) {
  if (const auto* shape = std::get_if<player::ShapeDraw>(&command)) {
    return "shape " + std::to_string(shape->shape != nullptr ? shape->shape->id : 0);
  }
  if (const auto* text = std::get_if<player::TextDraw>(&command)) {
    return "text " + std::to_string(text->character);
  }
  return "a mask";
}

class Counter {
 public:
  Counter(const player::DrawList& list, const LeftOut& leftOut) : list_(list), leftOut_(leftOut) {}

  std::optional<player::DrawList> run() {
    const auto& commands = list_.commands;
    for (std::size_t i = 0; i < commands.size(); ++i) {
      const player::DrawCommand& command = commands[i];
      if (const auto* shape = std::get_if<player::ShapeDraw>(&command)) {
        // A shape that does not fit adds none of its cost, so smaller shapes later in the frame
        // may still fit.
        if (!fits(*shape)) {
          leaveOut(i);
          continue;
        }
      } else if (const auto* text = std::get_if<player::TextDraw>(&command)) {
        // The kept glyphs' edges are already added to the total. The run is kept cut short, even
        // when no glyph is left in it.
        const std::size_t kept = glyphsThatFit(*text);
        if (kept < text->glyphs.size()) {
          over(OverBudget::Edges, nameOf(command) + " is left out of the frame from glyph " +
                                      std::to_string(kept) + ": the frame would draw more than " +
                                      std::to_string(limits::kFrameEdges) + " edges");
          player::TextDraw shorter = *text;
          shorter.glyphs.resize(kept);
          keepCopy(i, std::move(shorter));
          continue;
        }
      } else if (std::holds_alternative<player::BeginMask>(command)) {
        // The mask is skipped through its matching `EndMask`. The loop's increment then steps past
        // that command, or the loop ends when no `EndMask` was found. `depth_` is not raised for a
        // skipped mask.
        if (depth_ == limits::kMaskDepth) {
          const std::size_t end = endOfMask(commands, i);
          // The mask is named after the first command it draws.
          const std::string mask =
              i + 1 < commands.size() ? nameOf(commands[i + 1]) : std::string("a mask");
          over(OverBudget::MaskDepth,
               mask + " is left out of the frame with what it masks: masks nest more than " +
                   std::to_string(limits::kMaskDepth) + " deep");
          startCopy(i);
          i = end;
          continue;
        }
        ++depth_;
      } else if (std::holds_alternative<player::EndMask>(command) && depth_ > 0) {
        --depth_;
      }
      // `keep` appends only once a copy has been started. Before that, the original list still
      // stands for everything kept.
      keep(i);
    }
    return std::move(fitted_);
  }

 private:
  bool fits(const player::ShapeDraw& shape) {
    if (shape.shape == nullptr) {
      return true;
    }
    const ShapeCost cost = costOf(shape);
    if (edges_ + cost.edges > limits::kFrameEdges) {
      over(OverBudget::Edges, "shape " + std::to_string(shape.shape->id) +
                                  " is left out of the frame: the frame would draw more than " +
                                  std::to_string(limits::kFrameEdges) + " edges");
      return false;
    }
    if (lineArea_ + cost.lineArea > limits::kFrameLineArea) {
      over(OverBudget::LineArea,
           "shape " + std::to_string(shape.shape->id) +
               " is left out of the frame: its lines would take the frame past " +
               std::to_string(static_cast<std::uint64_t>(limits::kFrameLineArea)) +
               " square pixels of line");
      return false;
    }
    edges_ += cost.edges;
    lineArea_ += cost.lineArea;
    return true;
  }

  // Glyph edges are added as they are counted, so the returned index is the first glyph that would
  // pass the limit.
  std::size_t glyphsThatFit(const player::TextDraw& text) {
    for (std::size_t g = 0; g < text.glyphs.size(); ++g) {
      const std::size_t edges = glyphEdges(text, text.glyphs[g]);
      if (edges_ + edges > limits::kFrameEdges) {
        return g;
      }
      edges_ += edges;
    }
    return text.glyphs.size();
  }

  void over(OverBudget why, const std::string& message) {
    // The callback may be empty, and then messages are dropped.
    if (leftOut_) {
      leftOut_(why, message);
    }
  }

  // The fitted list starts once something is left out: a copy of what was
  // kept before it.
  void startCopy(std::size_t upTo) {
    // Only the first call copies, taking commands [0, upTo). Later calls change nothing, because
    // the commands kept after that were appended one by one.
    if (!fitted_) {
      fitted_.emplace();
      fitted_->stageWidth = list_.stageWidth;
      fitted_->stageHeight = list_.stageHeight;
      fitted_->background = list_.background;
      fitted_->bitmaps = list_.bitmaps;
      fitted_->commands.assign(list_.commands.begin(),
                               list_.commands.begin() + static_cast<std::ptrdiff_t>(upTo));
    }
  }
  void leaveOut(std::size_t i) { startCopy(i); }
  void keep(std::size_t i) {
    if (fitted_) {
      fitted_->commands.push_back(list_.commands[i]);
    }
  }
  void keepCopy(std::size_t i, player::DrawCommand changed) {
    startCopy(i);
    fitted_->commands.push_back(std::move(changed));
  }

  const player::DrawList& list_;
  // The caller's callback is held by reference, so a `Counter` lives no longer than the call that
  // made it.
  const LeftOut& leftOut_;
  std::size_t edges_ = 0;
  double lineArea_ = 0;
  std::size_t depth_ = 0;
  std::optional<player::DrawList> fitted_;
};

}  // namespace

// A temporary `Counter` is used for each call, so the totals start at zero for every frame.
std::optional<player::DrawList> withinBudget(const player::DrawList& list, const LeftOut& leftOut) {
  return Counter(list, leftOut).run();
}

}  // namespace render
