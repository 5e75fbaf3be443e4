// The movie's plain pictures: a Shape (a DefineShape instance) and a
// StaticText (a DefineText instance). Neither takes pointer events as a
// target; a press on one goes to the nearest interactive object above it.
#pragma once

#include "player/display_object.h"

namespace swf {
struct DefineShape;
struct DefineText;
}  // namespace swf

namespace player {

class Shape : public DisplayObject {
 public:
  explicit Shape(const swf::DefineShape* def) : DisplayObject(DisplayKind::Shape), def_(def) {}
  [[nodiscard]] const swf::DefineShape* definition() const { return def_; }
  [[nodiscard]] std::string describe() const override { return "[object Shape]"; }

 private:
  const swf::DefineShape* def_;
};

class StaticText : public DisplayObject {
 public:
  explicit StaticText(const swf::DefineText* def)
      : DisplayObject(DisplayKind::StaticText), def_(def) {}
  [[nodiscard]] const swf::DefineText* definition() const { return def_; }
  [[nodiscard]] std::string describe() const override { return "[object StaticText]"; }

 private:
  const swf::DefineText* def_;
};

}  // namespace player
