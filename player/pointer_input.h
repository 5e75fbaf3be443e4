// The pointer: which object a press and a release fall on, the mouse
// events they make, the buttons' up, over and down pictures, and the links
// of HTML text fields.
//
// MOUSE_DOWN goes to the object under a press, MOUSE_UP to the object under
// a release (wherever the press was), and CLICK to it as well when the press
// fell on that same object. Each bubbles up to the stage.
//
// Only points on the stage (0..stageWidth x 0..stageHeight) reach objects:
// a press, move or release off it reaches none, even where a parked object
// is drawn. A release off the stage after a press on a button is a release
// away from it, and a pointer that leaves the stage leaves what it was over.
// A text selection under way follows the pointer off the stage as if it
// stood on the nearest point of the stage's edge.
#pragma once

#include <memory>
#include <string>

#include "player/context.h"
#include "player/hit_test.h"
#include "player/simple_button.h"
#include "player/text_cache.h"
#include "player/text_selector.h"

namespace player {

class PointerInput {
 public:
  PointerInput(PlayerContext& ctx, TextCache& texts, Outlines& outlines)
      : ctx_(ctx), texts_(texts), hits_(outlines), selector_(texts) {}

  void move(double x, double y);
  void down(double x, double y);
  void up(double x, double y);
  // What lies under the pointer may have changed without it moving.
  void refresh();

  [[nodiscard]] std::string selectedText() const { return selector_.selectedText(); }
  // Whether the pointer is over a field whose text can be selected.
  [[nodiscard]] bool overSelectableText() const;

 private:
  [[nodiscard]] bool onStage(double x, double y) const;
  void dragSelection(double x, double y);
  // Null off the stage.
  std::shared_ptr<InteractiveObject> targetAt(double x, double y);
  void dispatch(const std::shared_ptr<InteractiveObject>& target, const char* type) const;
  void openLinkAt(const std::shared_ptr<InteractiveObject>& target);
  void showButtons();

  PlayerContext& ctx_;
  TextCache& texts_;
  HitTester hits_;
  TextSelector selector_;
  double x_ = -1, y_ = -1;
  bool isDown_ = false;
  std::weak_ptr<InteractiveObject> hover_;
  std::weak_ptr<InteractiveObject> pressed_;
  std::weak_ptr<SimpleButton> shown_;  // the button not in its up picture
};

}  // namespace player
