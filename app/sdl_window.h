// The desktop window: SDL2 for the window, input and audio, the stage drawn
// with Cairo at the window's own pixel size and shown through a texture.
#pragma once

#include <SDL.h>
#include <cairo.h>

#include <iosfwd>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "app/sdl_audio.h"
#include "app/shell.h"
#include "app/stage_fit.h"
#include "render/stage_canvas.h"

namespace app {

// No display to open a window on.
class NoDisplayError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class SdlWindow : public Shell {
 public:
  // Opens the window titled "vortamelía" for a stage of `stage` pixels, and
  // the audio device; messages go to `log`. Throws NoDisplayError.
  SdlWindow(std::ostream& log, player::StageSize stage);
  ~SdlWindow() override;
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  [[nodiscard]] Clock::time_point now() const override { return Clock::now(); }
  bool waitForInput(Clock::time_point deadline, std::vector<PointerEvent>& events) override;
  void present(const player::DrawList& frame) override;
  AudioSink& audio() override { return *audio_; }
  render::Renderer& renderer() override { return renderer_; }
  void openLink(const std::string& url) override;
  // The pointer is an I-beam over text.
  void showTextCursor(bool pointerOverText) override;
  // To the clipboard.
  void copyText(const std::string& text) override;

 private:
  // Returns false for a request to quit.
  bool handle(const SDL_Event& event, std::vector<PointerEvent>& events);
  [[nodiscard]] StageFit currentFit() const;
  void pointerAt(PointerEvent::Kind kind, double drawableX, double drawableY,
                 std::vector<PointerEvent>& events) const;
  // The window surface's pixels, across and down.
  [[nodiscard]] std::pair<int, int> drawableSize() const;
  // Drawable pixels per window point, across and down.
  [[nodiscard]] std::pair<double, double> drawablePerPoint() const;
  // `whole`: the window's every pixel, not only what changed.
  void draw(bool whole = false);
  bool makeTarget(int width, int height);

  std::ostream& log_;
  player::StageSize stage_;
  SDL_Window* window_ = nullptr;
  render::Renderer renderer_;
  std::unique_ptr<render::StageCanvas> canvas_;  // the stage at its size in the window
  SDL_Surface* stagePixels_ = nullptr;           // the same pixels, for SDL to copy
  std::unique_ptr<SdlAudio> audio_;
  std::optional<player::DrawList> shown_;  // kept to redraw on resize
  std::optional<SDL_FingerID> finger_;     // the one finger that acts as the pointer
  SDL_Cursor* arrow_ = nullptr;
  SDL_Cursor* textCursor_ = nullptr;
  bool showingTextCursor_ = false;
};

}  // namespace app
