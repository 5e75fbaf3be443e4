// Selection of a selectable field's text with the pointer, as a desktop
// player does for a field the user cannot edit: a press on the field puts
// the caret there, a drag selects from it, a second press soon after on the
// same place selects a word, and a press anywhere else clears the
// selection. Selecting never changes a text.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "player/text_cache.h"
#include "player/text_field.h"

namespace player {

class TextSelector {
 public:
  explicit TextSelector(TextCache& texts) : texts_(texts) {}

  // A press at stage pixels (x, y) on `target` (null: on nothing) on tick `tick`.
  void press(const std::shared_ptr<InteractiveObject>& target, double x, double y,
             std::uint64_t tick);
  // The pointer moved, pressed or not.
  void drag(double x, double y);
  void release() { dragging_ = false; }

  // The selected text, "" when nothing is selected.
  [[nodiscard]] std::string selectedText() const;
  // Whether `target` takes selecting presses.
  static bool selects(const InteractiveObject* target);

 private:
  // The caret nearest to stage pixels (x, y) in `field`.
  std::optional<std::size_t> caretAt(const TextField& field, double x, double y);

  TextCache& texts_;
  std::weak_ptr<TextField> field_;  // the field holding the selection
  std::size_t anchor_ = 0;          // where the drag started
  bool dragging_ = false;
  // The last press on a field, for telling a double click.
  std::uint64_t lastPressTick_ = 0;
  double lastX_ = 0, lastY_ = 0;
};

}  // namespace player
