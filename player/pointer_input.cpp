/*
 * Turns raw pointer positions into the player's mouse behaviour: each move, press or release is
 * hit-tested against the stage, the target gets its MouseEvent, buttons switch pictures, a text
 * selection follows the pointer and HTML links open on a click. The last position, whether the
 * pointer is down, and weak handles to the hovered, pressed and shown objects are kept between
 * calls. A press must record `pressed_` so that the later release can tell whether it makes a
 * CLICK.
 */
#include "player/pointer_input.h"

#include <algorithm>

#include "player/internal_state.h"
#include "player/text_field.h"

namespace player {

// The edges count as on the stage, so (stageWidth, stageHeight) still reaches objects.
bool PointerInput::onStage(double x, double y) const {
  const Stage& stage = *ctx_.stage();
  return x >= 0 && y >= 0 && x <= stage.stageWidth() && y <= stage.stageHeight();
}

void PointerInput::dragSelection(double x, double y) {
  // A drag that leaves the stage selects on to its edge: every shell sees the
  // same selection, wherever its pointer may still go.
  const Stage& stage = *ctx_.stage();
  selector_.drag(std::clamp(x, 0.0, stage.stageWidth()), std::clamp(y, 0.0, stage.stageHeight()));
}

// HitTester::targetFor turns the topmost hit object into the interactive object that takes its
// events.
std::shared_ptr<InteractiveObject> PointerInput::targetAt(double x, double y) {
  if (!onStage(x, y)) {
    return nullptr;  // what lies off the stage is out of reach, even drawn
  }
  DisplayObject* hit = hits_.topmostAt(*ctx_.stage(), x, y);
  InteractiveObject* target = HitTester::targetFor(hit);
  if (target == nullptr) {
    target = ctx_.stage().get();  // empty stage takes the event
  }
  return std::static_pointer_cast<InteractiveObject>(target->shared_from_this());
}

void PointerInput::dispatch(const std::shared_ptr<InteractiveObject>& target,
                            const char* type) const {
  if (!target) {
    return;
  }
  MouseEvent event(type, x_, y_);
  target->dispatchEvent(event);
}

// Only the button under the pointer shows Over or Down; any other button shown before goes back to
// Up. Pressed on A but now over B gives B Up, not Over.
void PointerInput::showButtons() {
  auto hover = hover_.lock();
  auto pressed = pressed_.lock();
  // Asked every tick: the kind, not a cast.
  auto button = hover && hover->kind() == DisplayKind::Button
                    ? std::static_pointer_cast<SimpleButton>(hover)
                    : nullptr;
  if (auto previous = shown_.lock(); previous && previous != button) {
    previous->setState(SimpleButton::State::Up);
  }
  shown_.reset();
  if (!button) {
    return;
  }
  if (isDown_ && pressed == hover) {
    button->setState(SimpleButton::State::Down);
  } else if (!isDown_) {
    button->setState(SimpleButton::State::Over);
  } else {
    button->setState(SimpleButton::State::Up);
  }
  shown_ = button;
}

bool PointerInput::overSelectableText() const { return TextSelector::selects(hover_.lock().get()); }

void PointerInput::refresh() {
  hover_ = targetAt(x_, y_);
  showButtons();
}

void PointerInput::move(double x, double y) {
  x_ = x;
  y_ = y;
  refresh();
  dragSelection(x, y);
}

void PointerInput::down(double x, double y) {
  x_ = x;
  y_ = y;
  auto target = targetAt(x, y);
  hover_ = target;
  pressed_ = target;
  isDown_ = true;
  showButtons();
  // The selector hears of the press before listeners run, so a listener sees the selection already
  // started.
  selector_.press(target, x, y, ctx_.tick());
  dispatch(target, MouseEvent::MOUSE_DOWN);
  refresh();  // the listener may have moved things
}

void PointerInput::up(double x, double y) {
  x_ = x;
  y_ = y;
  auto target = targetAt(x, y);
  // Taken before the reset: the CLICK test below needs the object the press fell on.
  auto pressed = pressed_.lock();
  isDown_ = false;
  pressed_.reset();
  // Dragging before release makes the release point the selection's last point.
  dragSelection(x, y);
  selector_.release();
  hover_ = target;
  showButtons();
  dispatch(target, MouseEvent::MOUSE_UP);
  if (target && pressed == target) {
    dispatch(target, MouseEvent::CLICK);
    openLinkAt(target);
  }
  refresh();
}

void PointerInput::openLinkAt(const std::shared_ptr<InteractiveObject>& target) {
  auto* field = dynamic_cast<TextField*>(target.get());  // null for no target
  // A field that has no parent takes no link taps.
  if (field == nullptr || !field->sourceIsHtml() || internal::node(*field).parent == nullptr) {
    return;
  }
  const auto local = localPoint(*field, x_, y_);
  if (!local) {
    return;
  }
  const auto [lx, ly] = *local;
  // Link boxes are inclusive, and the first box holding the point wins where boxes overlap.
  for (const auto& link : texts_.of(*field).links) {
    if (lx >= link.x0 && lx <= link.x1 && ly >= link.y0 && ly <= link.y1) {
      ctx_.host().openLink(link.href.str(), link.target.str());
      return;
    }
  }
}

}  // namespace player
