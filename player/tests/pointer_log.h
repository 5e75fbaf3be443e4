// A root clip for pointer tests that writes down each mouse event its
// listeners hear, as "<name of the listening object> <down|up|click>".
#pragma once

#include <string>
#include <vector>

#include "player/flash.h"

namespace player::testing {

class PointerLog : public MovieClip {
 public:
  std::vector<std::string> heard;

  void down(MouseEvent& e) { heard.push_back(name(e) + " down"); }
  void up(MouseEvent& e) { heard.push_back(name(e) + " up"); }
  void click(MouseEvent& e) { heard.push_back(name(e) + " click"); }

 protected:
  // Listens to the press, the release and the click on `object`.
  void listenTo(EventDispatcher& object) {
    object.addEventListener(MouseEvent::MOUSE_DOWN, this, &PointerLog::down);
    object.addEventListener(MouseEvent::MOUSE_UP, this, &PointerLog::up);
    listenToClicks(object);
  }
  void listenToClicks(EventDispatcher& object) {
    object.addEventListener(MouseEvent::CLICK, this, &PointerLog::click);
  }

 private:
  static std::string name(const MouseEvent& e) {
    return dynamic_cast<DisplayObject*>(e.currentTarget())->name();
  }
};

}  // namespace player::testing
