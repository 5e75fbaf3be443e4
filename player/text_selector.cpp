/*
 * Turns presses, drags and releases into a selection in one selectable field at a time. The field
 * is held weakly, so a field that has gone just ends the selection. A press clears any other
 * field's selection. It then either selects a word, on a quick second press near the last one, or
 * puts the caret and starts a drag that drag() extends until release(). Carets come from the
 * field's cached layout, in its local pixels.
 */
#include "player/text_selector.h"

#include <cmath>

#include "player/hit_test.h"
#include "player/text_selection.h"
#include "player/utf8.h"

namespace player {
namespace {

// Two presses this close in ticks (half a second at 24 a second) and in
// stage pixels make a double click.
constexpr std::uint64_t kDoubleClickTicks = 12;
constexpr double kDoubleClickDistance = 4;

}  // namespace

bool TextSelector::selects(const InteractiveObject* target) {
  // Null, non-field objects and fields whose definition forbids selection all give false.
  const auto* field = dynamic_cast<const TextField*>(target);
  return field != nullptr && field->selectable();
}

std::optional<std::size_t> TextSelector::caretAt(const TextField& field, double x, double y) {
  // No caret when the stage point cannot be mapped into the field's local space.
  const auto local = localPoint(field, x, y);
  if (!local) {
    return std::nullopt;
  }
  return player::caretAt(texts_.of(field), local->first, local->second);
}

void TextSelector::press(const std::shared_ptr<InteractiveObject>& target, double x, double y,
                         std::uint64_t tick) {
  auto previous = field_.lock();
  auto field = selects(target.get()) ? std::static_pointer_cast<TextField>(target) : nullptr;
  // A press elsewhere, even on nothing, clears the old field's selection.
  if (previous && previous != field) {
    previous->setSelection(0, 0);
  }
  // Unsigned subtraction: a tick earlier than the last press wraps to a huge value and never
  // counts as a double click.
  const bool again = previous == field && tick - lastPressTick_ <= kDoubleClickTicks &&
                     std::hypot(x - lastX_, y - lastY_) <= kDoubleClickDistance;
  field_ = field;
  dragging_ = false;
  if (!field) {
    return;
  }
  const auto caret = caretAt(*field, x, y);
  if (!caret) {
    return;
  }
  // Only presses that found a caret are remembered for double-click timing.
  lastPressTick_ = tick;
  lastX_ = x;
  lastY_ = y;
  // It counts as a double click only while nothing is selected, so a third quick press puts a
  // fresh caret.
  if (again && field->selectionBeginIndex() == field->selectionEndIndex()) {
    // The word under the pointer: the character right of the caret, or left
    // of it at a line's end.
    const std::u32string text = decodeUtf8(field->text());
    std::size_t index = *caret;
    // At the text's end or on a paragraph separator, the character to the left is used. For
    // example, caret 5 after "hello" picks index 4.
    if (index >= text.size() || text[index] == U'\r') {
      index = index > 0 ? index - 1 : 0;
    }
    const auto [begin, end] = wordAround(text, index);
    field->setSelection(begin, end);
    return;
  }
  anchor_ = *caret;
  field->setSelection(anchor_, anchor_);
  dragging_ = true;
}

void TextSelector::drag(double x, double y) {
  auto field = field_.lock();
  if (!dragging_ || !field) {
    return;
  }
  if (const auto caret = caretAt(*field, x, y)) {
    field->setSelection(anchor_, *caret);
  }
}

std::string TextSelector::selectedText() const {
  const auto field = field_.lock();
  // A field no longer on the stage reports nothing.
  return field && field->stage() ? field->selectedText() : std::string();
}

}  // namespace player
