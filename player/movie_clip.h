// MovieClip: a timeline instance. What all instances of a symbol share (its
// frames, labels) lives in the library's Timeline; this is one instance's
// state: the playhead, playing or stopped, and its frame scripts.
//
// Frames count from 1 (currentFrame, gotoAndPlay, gotoAndStop); only
// addFrameScript takes zero-based indices. Every change takes effect at
// once: a goto places the target frame's objects, fills the named fields and
// runs the target frame's script before it returns, also when called from a
// script of the same clip (the rest of that script then runs).
//
// A timeline class, as the game writes one:
//
//   namespace vortamel_fla {
//   // The key: bow, five blade segments, and the cut handler.
//   class S_42 : public player::MovieClip {
//    public:
//     player::Ref<player::MovieClip> llavemango, llave1, llave2, llave3, llave4, llave5;
//
//     S_42() {
//       declare("llavemango", llavemango);  // filled by the player on placement
//       declare("llave1", llave1);          // ... and so on for llave2 to llave5
//       addFrameScript(0, &S_42::frame1);
//     }
//     void recortador(player::MouseEvent& /*event*/) {
//       player::Value root = this->root();
//       if (!(0 < root.get("posicion").toNumber())) return;
//       root.get("cortadora").as<player::MovieClip>()->gotoAndPlay(2);
//       player::Value name = root.get("boxName") + root.get("posicion");  // "llave3"
//       get(name.toString()).as<player::MovieClip>()->nextFrame();
//     }
//
//    private:
//     void frame1() {
//       root()->get("boton_recortar").as<player::SimpleButton>()->addEventListener(
//           player::MouseEvent::MOUSE_DOWN, this, &S_42::recortador);
//     }
//   };
//   }  // namespace vortamel_fla
//
// and binds it in its registerClasses(player::ClassRegistry& classes):
//   classes.add<S_42>("vortamel_fla.S_42");
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string_view>
#include <type_traits>

#include "player/display_object_container.h"

namespace player {

struct Timeline;

// One instance's playhead, for the player.
struct ClipState {
  const Timeline* timeline = nullptr;  // null: an empty one-frame clip
  int currentFrame = 0;                // 0 until the clip enters its first frame
  bool playing = true;
  bool scriptPending = false;                    // entered a frame whose script has not run yet
  std::uint64_t createdTick = 0;                 // placed on this tick: it does not advance
  std::map<int, std::function<void()>> scripts;  // zero-based frame index -> script
};

class MovieClip;

namespace internal {
// The player's own state of a clip (player/internal_state.h has it).
ClipState& clipState(MovieClip& clip);
const ClipState& clipState(const MovieClip& clip);
}  // namespace internal

class MovieClip : public Sprite {
 public:
  MovieClip() : Sprite(DisplayKind::Clip) {}

  void play();
  void stop();
  // One frame on, and stop; on the last frame the clip stays there.
  void nextFrame();
  // One frame back, and stop; on frame 1 the clip stays there.
  void prevFrame();
  // To a frame (clamped to 1..totalFrames) or a label; unknown labels throw
  // ScriptError. A goto to the frame already shown changes only playing.
  void gotoAndPlay(int frame);
  void gotoAndStop(int frame);
  void gotoAndPlay(std::string_view label);
  void gotoAndStop(std::string_view label);

  [[nodiscard]] int currentFrame() const { return clip_.currentFrame < 1 ? 1 : clip_.currentFrame; }
  [[nodiscard]] int totalFrames() const;
  [[nodiscard]] bool isPlaying() const { return clip_.playing; }

  // Pairs of a zero-based frame index and a method of this instance taking
  // no argument: addFrameScript(0, &S_35::frame1, 11, &S_35::frame12). A
  // later registration for the same index replaces the earlier one.
  template <class Self, class R, class... Rest>
  void addFrameScript(int index, R (Self::*script)(), Rest... rest);

  [[nodiscard]] std::string describe() const override;

 private:
  void addFrameScript() {}
  void goTo(int frame, bool play);
  friend ClipState& internal::clipState(MovieClip& clip);
  friend const ClipState& internal::clipState(const MovieClip& clip);
  ClipState clip_;
};

template <class Self, class R, class... Rest>
void MovieClip::addFrameScript(int index, R (Self::*script)(), Rest... rest) {
  static_assert(std::is_base_of_v<MovieClip, Self>, "a frame script is a method of the clip");
  auto* self = static_cast<Self*>(this);
  clip_.scripts[index] = [self, script] { (void)(self->*script)(); };
  addFrameScript(rest...);
}

}  // namespace player
