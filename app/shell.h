// What the outside world gives the game, behind one small interface: a
// clock, the pointer, a surface to draw on, an audio sink and a way to open
// links. The SDL window is one implementation; the headless driver, whose
// clock and pointer come from its script, is the other.
#pragma once

#include <string>
#include <vector>

#include "app/tick_schedule.h"
#include "player/draw_list.h"
#include "sound/sound_mixer.h"

namespace app {

// The pointer, already in stage pixels.
struct PointerEvent {
  enum class Kind { Move, Down, Up };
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

class Shell {
 public:
  virtual ~Shell() = default;

  // The clock the ticks are scheduled by.
  [[nodiscard]] virtual Clock::time_point now() const = 0;

  // Waits for input until `deadline` at the latest and appends the pointer
  // events that came. Returns false once the user asked to quit.
  virtual bool waitForInput(Clock::time_point deadline, std::vector<PointerEvent>& events) = 0;

  // Shows one frame.
  virtual void present(const player::DrawList& frame) = 0;

  virtual AudioSink& audio() = 0;

  // Opens an address that refuseLink() accepted.
  virtual void openLink(const std::string& url) = 0;
};

}  // namespace app
