// What the outside world gives the game, behind one small interface: a
// surface to draw on, an audio sink and a way to open links, and for a shell
// that runs in real time a clock and the pointer. The SDL window is such a
// shell; the headless driver, whose clock and pointer come from its script,
// is the other. Both play through one host (app/shell_host.h) and one loop
// step (app/loop_step.h).
#pragma once

#include <string>
#include <vector>

#include "app/tick_schedule.h"
#include "player/draw_list.h"
#include "render/renderer.h"
#include "sound/sound_mixer.h"

namespace app {

// The pointer, already in stage pixels, or the copy key (its place unused):
// the user's input in the order it came.
struct PointerEvent {
  enum class Kind { Move, Down, Up, Copy };
  Kind kind = Kind::Move;
  double x = 0, y = 0;
  bool operator==(const PointerEvent&) const = default;
};

// Where started sounds go: an audio device, or nothing at all.
class AudioSink {
 public:
  virtual ~AudioSink() = default;
  // A sound of the movie starts; `samples` (44.1 kHz interleaved stereo) is
  // null for a sound that could not be decoded.
  virtual void play(const std::string& name, sound::StereoSamples samples) = 0;
};

// What every shell gives the game: a surface to draw on, an audio sink and
// a way to open links. The host and the loop step need no more than this.
class ShellOutputs {
 public:
  virtual ~ShellOutputs() = default;

  // Shows one frame.
  virtual void present(const player::DrawList& frame) = 0;

  // What the shell draws its frames and shots with; the host hears what it
  // leaves out.
  virtual render::Renderer& renderer() = 0;

  virtual AudioSink& audio() = 0;

  // Opens an address that refuseLink() accepted.
  virtual void openLink(const std::string& url) = 0;

  // Whether the pointer is over text that can be selected, for a text
  // cursor. A shell without a cursor ignores it.
  virtual void showTextCursor(bool /*pointerOverText*/) {}

  // Puts the selected text on the clipboard, for the copy key. A shell
  // without a keyboard never asks for it.
  virtual void copyText(const std::string& /*text*/) {}
};

// A shell that runs in real time, with its own clock and a user at the
// pointer.
class Shell : public ShellOutputs {
 public:
  // The clock the ticks are scheduled by.
  [[nodiscard]] virtual Clock::time_point now() const = 0;

  // Waits for input until `deadline` at the latest and appends the pointer
  // events that came. Returns false once the user asked to quit.
  virtual bool waitForInput(Clock::time_point deadline, std::vector<PointerEvent>& events) = 0;
};

}  // namespace app
