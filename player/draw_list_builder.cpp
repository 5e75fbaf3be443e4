#include "player/draw_list_builder.h"

#include <span>

#include "player/geometry.h"
#include "player/shape.h"
#include "player/simple_button.h"
#include "player/text_field.h"

namespace player {

namespace {

class Builder {
 public:
  Builder(TextCache& texts, std::vector<DrawCommand>& out) : texts_(texts), out_(out) {}

  void object(const DisplayObject& o, const Affine& parentWorld, const ColorXf& parentColor) {
    if (!o.visible()) {
      return;
    }
    const Affine world = concat(parentWorld, o.node().matrix);
    const ColorXf color = concat(parentColor, o.node().colorTransform);
    if (const auto* shape = dynamic_cast<const Shape*>(&o)) {
      out_.emplace_back(ShapeDraw{shape->definition(), world, color});
    } else if (const auto* field = dynamic_cast<const TextField*>(&o)) {
      runs(texts_.of(*field), world, color);
    } else if (const auto* text = dynamic_cast<const StaticText*>(&o)) {
      runs(texts_.of(*text), world, color);
    } else if (const auto* button = dynamic_cast<const SimpleButton*>(&o)) {
      if (const auto& picture = button->statePicture(button->state())) {
        object(*picture, world, color);
      }
    } else if (const auto* container = dynamic_cast<const DisplayObjectContainer*>(&o)) {
      children(container->children(), world, color);
    }
  }

 private:
  // Children in depth order; a mask takes the children up to its clip depth
  // with it (and they may hold masks of their own).
  void children(std::span<const std::shared_ptr<DisplayObject>> list, const Affine& world,
                const ColorXf& color) {
    std::size_t i = 0;
    while (i < list.size()) {
      const DisplayObject& child = *list[i];
      const auto clipDepth = child.node().clipDepth;
      if (clipDepth == 0) {
        object(child, world, color);
        ++i;
        continue;
      }
      std::size_t end = i + 1;
      while (end < list.size() && list[end]->node().depth <= clipDepth) {
        ++end;
      }
      out_.emplace_back(BeginMask{});
      object(child, world, color);
      out_.emplace_back(BeginMasked{});
      children(list.subspan(i + 1, end - i - 1), world, color);
      out_.emplace_back(EndMask{});
      i = end;
    }
  }

  void runs(const LaidOutText& text, const Affine& world, const ColorXf& color) {
    for (const TextDraw& run : text.runs) {
      TextDraw placed = run;
      placed.matrix = concat(world, run.matrix);
      placed.colorXf = concat(color, run.colorXf);
      out_.emplace_back(std::move(placed));
    }
  }

  TextCache& texts_;
  std::vector<DrawCommand>& out_;
};

}  // namespace

DrawList buildDrawList(const PlayerContext& ctx, TextCache& texts) {
  DrawList list;
  const auto& stage = *ctx.stage();
  list.stageWidth = stage.stageWidth();
  list.stageHeight = stage.stageHeight();
  list.background = ctx.library().background();
  list.bitmaps = &ctx.library();
  Builder(texts, list.commands).object(stage, Affine{}, ColorXf{});
  return list;
}

}  // namespace player
