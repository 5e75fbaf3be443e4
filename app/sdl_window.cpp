#include "app/sdl_window.h"

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string_view>

#include "app/link_opener.h"
#include "app/out_of_memory.h"
#include "render/stage_canvas.h"

namespace app {
namespace {

constexpr const char* kTitle = "vortamelía";

// A place off the stage, where the pointer reaches nothing.
constexpr double kOffStage = -1000;

// The pointer gone from the stage: a move to a place off it.
constexpr PointerEvent kPointerAway{PointerEvent::Kind::Move, kOffStage, kOffStage};

// A window side for a stage side: whole pixels, within what SDL opens.
int windowPixels(double side) {
  constexpr double kLargest = 16384;
  return static_cast<int>(std::clamp(std::round(side), 1.0, kLargest));
}

int millisecondsUntil(Clock::time_point deadline) {
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return static_cast<int>(std::clamp<std::int64_t>(left, 0, 1000));
}

}  // namespace

SdlWindow::SdlWindow(std::ostream& log, player::StageSize stage) : log_(log), stage_(stage) {
  const bool driverChosen = std::getenv("SDL_VIDEODRIVER") != nullptr;
  if (!driverChosen && std::getenv("DISPLAY") == nullptr &&
      std::getenv("WAYLAND_DISPLAY") == nullptr) {
    throw NoDisplayError("neither DISPLAY nor WAYLAND_DISPLAY is set");
  }
  // Touch is read from finger events, the mouse from mouse events, and
  // neither is turned into the other.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // Cairo draws every pixel on the processor: the window's own surface takes
  // them as they are, where a GPU context would load a graphics stack and
  // its compiler for nothing.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    throw NoDisplayError(SDL_GetError());
  }
  // SDL falls back to drawing nowhere when it finds no display; that is no
  // window for a player, unless someone asked for it.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if (!driverChosen && (driver == "offscreen" || driver == "dummy")) {
    SDL_Quit();
    throw NoDisplayError("SDL found only its " + std::string(driver) + " video driver");
  }
  SDL_Rect usable{0, 0, windowPixels(stage_.width * 2),
                  windowPixels(stage_.height * 2 + kDecorationAllowance)};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
    SDL_GetDisplayBounds(0, &usable);
  }
  const double scale = openingScale(stage_, usable.w, usable.h);
  window_ = SDL_CreateWindow(
      kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowPixels(stage_.width * scale),
      windowPixels(stage_.height * scale), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window_ == nullptr) {
    const std::string error = SDL_GetError();
    SDL_Quit();
    throw NoDisplayError(error);
  }
  SDL_SetWindowMinimumSize(window_, windowPixels(stage_.width / 4),
                           windowPixels(stage_.height / 4));
  if (SDL_GetWindowSurface(window_) == nullptr) {
    const std::string error = SDL_GetError();
    SDL_DestroyWindow(window_);
    SDL_Quit();
    throw NoDisplayError("cannot draw in the window: " + error);
  }
  audio_ = std::make_unique<SdlAudio>(log_);
}

SdlWindow::~SdlWindow() {
  audio_.reset();
  SDL_FreeCursor(textCursor_);
  SDL_FreeCursor(arrow_);
  if (stagePixels_ != nullptr) {
    SDL_FreeSurface(stagePixels_);
  }
  SDL_DestroyWindow(window_);
  SDL_Quit();
}

bool SdlWindow::waitForInput(Clock::time_point deadline, std::vector<PointerEvent>& events) {
  audio_->closeWhenSilent();
  SDL_Event event;
  if (SDL_WaitEventTimeout(&event, millisecondsUntil(deadline)) == 0) {
    return true;
  }
  do {
    if (!handle(event, events)) {
      return false;
    }
  } while (SDL_PollEvent(&event) != 0);
  return true;
}

bool SdlWindow::handle(const SDL_Event& event, std::vector<PointerEvent>& events) {
  using Kind = PointerEvent::Kind;
  switch (event.type) {
    case SDL_QUIT:
      return false;
    case SDL_KEYDOWN:
      if (event.key.keysym.sym == SDLK_c && (event.key.keysym.mod & KMOD_CTRL) != 0) {
        // Among the pointer's events, so that it copies what they selected.
        events.push_back({Kind::Copy});
      }
      return event.key.keysym.sym != SDLK_ESCAPE;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
        return false;
      }
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
          event.window.event == SDL_WINDOWEVENT_EXPOSED) {
        during(Work::Drawing, [this] { draw(true); });
      }
      if (event.window.event == SDL_WINDOWEVENT_LEAVE && !finger_ &&
          (SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) == 0) {
        events.push_back(kPointerAway);  // no button stays lit under a mouse that left
      }
      return true;
    case SDL_MOUSEMOTION:
      if (event.motion.which != SDL_TOUCH_MOUSEID) {
        const auto [sx, sy] = drawablePerPoint();
        pointerAt(Kind::Move, event.motion.x * sx, event.motion.y * sy, events);
      }
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
        const auto [sx, sy] = drawablePerPoint();
        pointerAt(event.type == SDL_MOUSEBUTTONDOWN ? Kind::Down : Kind::Up, event.button.x * sx,
                  event.button.y * sy, events);
      }
      return true;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Fingers come in the window's 0..1 range. The first finger down is
      // the pointer until it lifts; other fingers are ignored.
      const SDL_TouchFingerEvent& finger = event.tfinger;
      if (event.type == SDL_FINGERDOWN && !finger_) {
        finger_ = finger.fingerId;
      } else if (finger_ != finger.fingerId) {
        return true;
      }
      const auto [width, height] = drawableSize();
      const Kind kind = event.type == SDL_FINGERDOWN ? Kind::Down
                        : event.type == SDL_FINGERUP ? Kind::Up
                                                     : Kind::Move;
      const double x = double(finger.x) * width;
      const double y = double(finger.y) * height;
      if (kind == Kind::Down) {
        pointerAt(Kind::Move, x, y, events);  // a finger lands without hovering first
      }
      pointerAt(kind, x, y, events);
      if (kind == Kind::Up) {
        finger_.reset();
        events.push_back(kPointerAway);  // a lifted finger hovers over nothing
      }
      return true;
    }
    default:
      return true;
  }
}

std::pair<double, double> SdlWindow::drawablePerPoint() const {
  // With high-DPI displays the drawable has more pixels than the window has
  // points; mouse positions come in points.
  int windowWidth = 0;
  int windowHeight = 0;
  SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
  const auto [pixelWidth, pixelHeight] = drawableSize();
  if (windowWidth <= 0 || windowHeight <= 0) {
    return {1.0, 1.0};
  }
  return {double(pixelWidth) / windowWidth, double(pixelHeight) / windowHeight};
}

std::pair<int, int> SdlWindow::drawableSize() const {
  const SDL_Surface* surface = SDL_GetWindowSurface(window_);
  return surface != nullptr ? std::pair{surface->w, surface->h} : std::pair{0, 0};
}

StageFit SdlWindow::currentFit() const {
  const auto [width, height] = drawableSize();
  return fitStage(stage_, width, height);
}

void SdlWindow::pointerAt(PointerEvent::Kind kind, double drawableX, double drawableY,
                          std::vector<PointerEvent>& events) const {
  // In a bar the pointer is off the stage: a release there still ends a
  // press, away from what was pressed, a move there leaves what it was over,
  // and a selection drag goes on along the stage's edge.
  const StagePoint at = toStage(currentFit(), stage_, drawableX, drawableY);
  events.push_back({kind, at.x, at.y});
}

void SdlWindow::present(const player::DrawList& frame) {
  shown_ = frame;
  draw();
}

bool SdlWindow::makeTarget(int width, int height) {
  if (canvas_ && canvas_->width() == width && canvas_->height() == height &&
      stagePixels_ != nullptr) {
    return true;
  }
  if (stagePixels_ != nullptr) {
    SDL_FreeSurface(stagePixels_);
    stagePixels_ = nullptr;
  }
  canvas_.reset();
  try {
    canvas_ = std::make_unique<render::StageCanvas>(width, height, renderer_);
    cairo_surface_t* pixels = canvas_->surface();
    // Cairo's ARGB32 is SDL's ARGB8888: both native-endian 32-bit pixels.
    stagePixels_ = SDL_CreateRGBSurfaceWithFormatFrom(
        cairo_image_surface_get_data(pixels), width, height, 32,
        cairo_image_surface_get_stride(pixels), SDL_PIXELFORMAT_ARGB8888);
  } catch (const std::runtime_error& error) {
    SDL_SetError("%s", error.what());
  }
  if (stagePixels_ == nullptr) {
    log_ << "WINDOW: cannot make a " << width << " x " << height << " picture: " << SDL_GetError()
         << '\n';
    return false;
  }
  // Copied as they are: the stage is opaque.
  SDL_SetSurfaceBlendMode(stagePixels_, SDL_BLENDMODE_NONE);
  return true;
}

void SdlWindow::draw(bool whole) {
  SDL_Surface* window = SDL_GetWindowSurface(window_);  // made afresh after a resize
  if (window == nullptr) {
    return;
  }
  const StageFit fit = currentFit();
  const bool sized = canvas_ && canvas_->width() == fit.width && canvas_->height() == fit.height;
  if (!shown_ || fit.width <= 0 || fit.height <= 0 || !makeTarget(fit.width, fit.height)) {
    SDL_FillRect(window, nullptr, SDL_MapRGB(window->format, 0, 0, 0));
    SDL_UpdateWindowSurface(window_);
    return;
  }
  // Only what changed is drawn and handed to the screen, unless the window
  // itself is new or was uncovered.
  render::PixelRect changed = canvas_->draw(*shown_, fit.scale);
  if (whole || !sized) {
    changed = {0, 0, fit.width, fit.height};
    SDL_FillRect(window, nullptr, SDL_MapRGB(window->format, 0, 0, 0));
  }
  if (changed.empty()) {
    return;
  }
  SDL_Rect from{changed.x, changed.y, changed.width, changed.height};
  SDL_Rect to{fit.x + changed.x, fit.y + changed.y, changed.width, changed.height};
  SDL_BlitSurface(stagePixels_, &from, window, &to);
  if (whole || !sized) {
    SDL_UpdateWindowSurface(window_);
  } else {
    SDL_UpdateWindowSurfaceRects(window_, &to, 1);
  }
}

void SdlWindow::showTextCursor(bool pointerOverText) {
  if (pointerOverText == showingTextCursor_) {
    return;
  }
  if (textCursor_ == nullptr) {
    arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    textCursor_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_IBEAM);
  }
  SDL_Cursor* cursor = pointerOverText ? textCursor_ : arrow_;
  if (cursor != nullptr) {
    SDL_SetCursor(cursor);
  }
  showingTextCursor_ = pointerOverText;
}

void SdlWindow::copyText(const std::string& text) {
  if (SDL_SetClipboardText(text.c_str()) != 0) {
    log_ << "CLIPBOARD: cannot copy the selection: " << SDL_GetError() << '\n';
  }
}

void SdlWindow::openLink(const std::string& url) {
  if (const auto error = openInBrowser(url)) {
    log_ << "LINK: " << *error << '\n';
  }
}

}  // namespace app
