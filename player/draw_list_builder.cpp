/*
 * Flattens the display list into renderer commands. buildDrawList starts a Builder at the stage
 * with an identity transform. It walks depth-first, bottom to top, composing each object's matrix
 * and colour transform with its parent's. It appends ShapeDraw and TextDraw commands, with mask
 * markers around masked ranges. Text layout comes from TextCache and outlines from Outlines. The
 * list keeps pointers into Outlines and the library.
 */
#include "player/draw_list_builder.h"

#include <span>

#include "player/geometry.h"
#include "player/internal_state.h"
#include "player/shape.h"
#include "player/simple_button.h"
#include "player/text_field.h"
#include "player/text_selection.h"

namespace player {

namespace {

// Holds only references and appends to the caller's command vector.
class Builder {
 public:
  Builder(TextCache& texts, Outlines& outlines, std::vector<DrawCommand>& out)
      : texts_(texts), outlines_(outlines), out_(out) {}

  void object(const DisplayObject& o, const Affine& parentWorld, const ColorXf& parentColor) {
    // An invisible object drops its whole subtree.
    if (!o.visible()) {
      return;
    }
    // Own matrix first maps to the parent's pixels; the parent's world matrix then maps to the
    // stage.
    const Affine world = concat(parentWorld, internal::node(o).matrix);
    const ColorXf color = concat(parentColor, internal::node(o).colorTransform);
    switch (o.kind()) {
      case DisplayKind::Shape:
        shape(static_cast<const Shape&>(o), world, color);
        break;
      case DisplayKind::TextField:
        field(static_cast<const TextField&>(o), world, color);
        break;
      case DisplayKind::StaticText:
        runs(texts_.of(static_cast<const StaticText&>(o)).runs, world, color,
             internal::node(o).characterId);
        break;
      case DisplayKind::Button: {
        const auto& button = static_cast<const SimpleButton&>(o);
        // Only the picture for the button's current state is drawn; if there is none, the button
        // draws nothing.
        if (const auto& picture = button.statePicture(button.state())) {
          object(*picture, world, color);
        }
        break;
      }
      case DisplayKind::Container:
      case DisplayKind::Clip:
        children(static_cast<const DisplayObjectContainer&>(o).children(), world, color);
        break;
    }
  }

 private:
  void shape(const Shape& s, const Affine& world, const ColorXf& color) {
    const swf::DefineShape* def = s.definition();
    // A shape without a definition still emits a command, with no shape and no outlines.
    out_.emplace_back(ShapeDraw{def, world, color, def != nullptr ? &outlines_.of(*def) : nullptr});
  }

  // Children in depth order; a mask takes the children up to its clip depth
  // with it (and they may hold masks of their own).
  void children(std::span<const std::shared_ptr<DisplayObject>> list, const Affine& world,
                const ColorXf& color) {
    std::size_t i = 0;
    while (i < list.size()) {
      const DisplayObject& child = *list[i];
      const auto clipDepth = internal::node(child).clipDepth;
      // A clip depth of 0 means the child is not a mask.
      if (clipDepth == 0) {
        object(child, world, color);
        ++i;
        continue;
      }
      std::size_t end = i + 1;
      // With children at depths 1 (clip depth 4), 2, 3 and 5, end stops at depth 5. Depths 2 and 3
      // are masked, and 5 is drawn normally. Ascending order means the first depth past the clip
      // ends the range.
      while (end < list.size() && internal::node(*list[end]).depth <= clipDepth) {
        ++end;
      }
      out_.emplace_back(BeginMask{});
      object(child, world, color);
      out_.emplace_back(BeginMasked{});
      // Recursing lets a masked child be a mask itself, so markers nest.
      children(list.subspan(i + 1, end - i - 1), world, color);
      out_.emplace_back(EndMask{});
      // Skips past the masked children so they are not drawn a second time.
      i = end;
    }
  }

  void field(const TextField& f, const Affine& world, const ColorXf& color) {
    const LaidOutText& text = texts_.of(f);
    const std::uint16_t id = internal::node(f).characterId;
    // An empty selection uses the cached runs as they are. Otherwise selectedRuns builds runs that
    // carry the selection backgrounds.
    if (f.selectionBeginIndex() == f.selectionEndIndex()) {
      runs(text.runs, world, color, id);
      return;
    }
    runs(selectedRuns(text, f.selectionBeginIndex(), f.selectionEndIndex()), world, color, id);
  }

  void runs(const std::vector<TextDraw>& list, const Affine& world, const ColorXf& color,
            std::uint16_t character) {
    for (const TextDraw& run : list) {
      // The copy leaves the cached run untouched; its matrix and colour are local to the text and
      // are composed here.
      TextDraw placed = run;
      placed.matrix = concat(world, run.matrix);
      placed.colorXf = concat(color, run.colorXf);
      // The run's character is always overwritten with the owning object's id.
      placed.character = character;
      // A run with no font keeps whatever outlines pointer it already carried.
      if (run.font != nullptr) {
        placed.outlines = &outlines_.of(*run.font);
      }
      out_.emplace_back(std::move(placed));
    }
  }

  TextCache& texts_;
  Outlines& outlines_;
  std::vector<DrawCommand>& out_;
};

}  // namespace

DrawList buildDrawList(const PlayerContext& ctx, TextCache& texts, Outlines& outlines) {
  DrawList list;
  const auto& stage = *ctx.stage();
  list.stageWidth = stage.stageWidth();
  list.stageHeight = stage.stageHeight();
  list.background = ctx.library().background();
  // The library serves as the bitmap lookup, so it must outlive the list.
  list.bitmaps = &ctx.library();
  // The root gets identity values, but the stage's own matrix, colour and visibility still apply.
  Builder(texts, outlines, list.commands).object(stage, Affine{}, ColorXf{});
  return list;
}

}  // namespace player
