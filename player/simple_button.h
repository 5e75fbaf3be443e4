// SimpleButton: a button of the movie, with its up, over, down and hit
// pictures. It shows `down` while pressed with the pointer on it, `over`
// while the pointer is on it otherwise, `up` else; its hit picture alone
// decides where it can be pressed.
#pragma once

#include <array>
#include <memory>

#include "player/display_object_container.h"

namespace player {

class SimpleButton : public InteractiveObject {
 public:
  enum class State { Up = 0, Over = 1, Down = 2, HitTest = 3 };

  SimpleButton() : InteractiveObject(DisplayKind::Button) {}
  // The picture shown now (Up, Over or Down).
  [[nodiscard]] State state() const { return state_; }

  [[nodiscard]] std::string describe() const override { return "[object SimpleButton]"; }

  // Player internals: one sprite of records for each state.
  [[nodiscard]] const std::shared_ptr<Sprite>& statePicture(State s) const {
    return pictures_[static_cast<std::size_t>(s)];
  }
  void setStatePicture(State s, std::shared_ptr<Sprite> picture) {
    pictures_[static_cast<std::size_t>(s)] = std::move(picture);
  }
  void setState(State s) { state_ = s; }

 private:
  State state_ = State::Up;
  std::array<std::shared_ptr<Sprite>, 4> pictures_;
};

}  // namespace player
