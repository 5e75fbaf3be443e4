// Events: the frame event every tick, and the pointer's mouse events.
#pragma once

#include <string>
#include <string_view>

namespace player {

class EventDispatcher;

enum class EventPhase { None = 0, Capturing = 1, AtTarget = 2, Bubbling = 3 };

class Event {
 public:
  // Sent once every tick to each listener, whether its clip plays or not.
  static constexpr const char* ENTER_FRAME = "enterFrame";

  explicit Event(std::string type, bool bubbles = false)
      : type_(std::move(type)), bubbles_(bubbles) {}
  virtual ~Event() = default;
  Event(const Event&) = default;
  Event& operator=(const Event&) = default;

  [[nodiscard]] const std::string& type() const { return type_; }
  [[nodiscard]] bool bubbles() const { return bubbles_; }
  // The object the event was sent to, and the one whose listener runs now.
  [[nodiscard]] EventDispatcher* target() const { return target_; }
  [[nodiscard]] EventDispatcher* currentTarget() const { return currentTarget_; }
  [[nodiscard]] EventPhase eventPhase() const { return phase_; }
  void stopPropagation() { stopped_ = true; }
  [[nodiscard]] bool propagationStopped() const { return stopped_; }

  // For the dispatcher.
  void setRouting(EventDispatcher* target, EventDispatcher* current, EventPhase phase) {
    target_ = target;
    currentTarget_ = current;
    phase_ = phase;
  }

 private:
  std::string type_;
  bool bubbles_ = false;
  bool stopped_ = false;
  EventDispatcher* target_ = nullptr;
  EventDispatcher* currentTarget_ = nullptr;
  EventPhase phase_ = EventPhase::None;
};

// Pointer events; they bubble from the object hit up to the stage.
class MouseEvent : public Event {
 public:
  static constexpr const char* CLICK = "click";           // press and release on one object
  static constexpr const char* MOUSE_DOWN = "mouseDown";  // press on the object
  static constexpr const char* MOUSE_UP = "mouseUp";      // release over the object

  MouseEvent(std::string type, double stageX, double stageY)
      : Event(std::move(type), true), stageX_(stageX), stageY_(stageY) {}

  [[nodiscard]] double stageX() const { return stageX_; }
  [[nodiscard]] double stageY() const { return stageY_; }

 private:
  double stageX_ = 0, stageY_ = 0;
};

}  // namespace player
