// The game as a player meets it: the built movie with the game's classes
// bound, the pointer over a button, over the backdrop or off the stage,
// through the intro, the title, the lid's pass over a new lock and the game
// screen at rest.
//
// GameFrames/...: a tick and the drawing of its frame at the window's scale
// 1 (320 x 480) or 3 (960 x 1440), as the window draws it (over the last
// frame, where it changed); "real_time_share" is the work's time over the
// time the frames last at the movie's rate (24 a second).
// GameWholeFrames/...: the same with every frame drawn whole.
// GameTicks/...: ticks alone, as the headless driver plays; items_per_second
// is ticks a second.
//
// The movie is VORTAMEL_MOVIE, else build/vortamel.swf beside the binary.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "app/movie_file.h"
#include "app/options.h"
#include "player/player.h"
#include "render/renderer.h"
#include "render/stage_canvas.h"
#include "vortamel_fla/register_classes.h"

namespace {

constexpr double kFrameRate = 24;
// The intro ends on the title screen at this tick; the title is met a
// little after.
constexpr int kIntroTicks = 300;
constexpr int kTitleTick = 310;
// From a tap on JUGAR to the lid's hand-over to the first lock.
constexpr int kLidPassTicks = 68;

struct Spot {
  double x, y;
};
constexpr Spot kJugar{160, 366};
constexpr Spot kAbrir{120, 457};
constexpr Spot kBackdrop{300, 300};
constexpr Spot kOffStage{-1000, -1000};  // where the window puts a pointer that left

enum class Scene { Intro, Title, LidPass, IdleGame };
enum class Pointer { Button, Backdrop, OffStage };

const char* nameOf(Scene s) {
  switch (s) {
    case Scene::Intro:
      return "intro";
    case Scene::Title:
      return "title";
    case Scene::LidPass:
      return "lid_pass";
    case Scene::IdleGame:
      return "idle_game";
  }
  return "";
}

const char* nameOf(Pointer p) {
  switch (p) {
    case Pointer::Button:
      return "over_button";
    case Pointer::Backdrop:
      return "over_backdrop";
    case Pointer::OffStage:
      return "off_stage";
  }
  return "";
}

// A scene that passes (the intro, the lid's pass) is played whole in each
// round; one that stands (the title, the game at rest) a second at a time.
int framesPerRound(Scene s) {
  switch (s) {
    case Scene::Intro:
      return kIntroTicks;
    case Scene::LidPass:
      return kLidPassTicks;
    default:
      return static_cast<int>(kFrameRate);
  }
}

bool passes(Scene s) { return s == Scene::Intro || s == Scene::LidPass; }

Spot spotOf(Scene s, Pointer p) {
  switch (p) {
    case Pointer::Button:
      return s == Scene::Intro || s == Scene::Title ? kJugar : kAbrir;
    case Pointer::Backdrop:
      return kBackdrop;
    case Pointer::OffStage:
      return kOffStage;
  }
  return kOffStage;
}

class QuietHost : public player::Host {
 public:
  void soundStarted(const swf::DefineSound&, const std::string&) override {}
  void openLink(const std::string&, const std::string&) override {}
  void scriptError(const std::string& message) override { std::cerr << message << "\n"; }
};

std::string moviePath() {
  if (const char* path = std::getenv("VORTAMEL_MOVIE")) {
    return path;
  }
  return app::defaultMoviePath();
}

const app::MovieFile& movieFile() {
  static const app::MovieFile file = app::loadMovieFile(moviePath());
  return file;
}

// One game, brought to the start of a scene with the pointer in its spot.
class Game {
 public:
  Game(Scene scene, Pointer pointer) {
    const app::MovieFile& file = movieFile();
    player_ = std::make_unique<player::Player>(file.movie, file.length, vortamel_fla::gameClasses(),
                                               host_, 1);
    player_->tick();  // the first frame shows
    if (scene != Scene::Intro) {
      ticks(kTitleTick);
    }
    if (scene == Scene::LidPass || scene == Scene::IdleGame) {
      player_->pointerMove(kJugar.x, kJugar.y);
      player_->pointerDown(kJugar.x, kJugar.y);
      player_->pointerUp(kJugar.x, kJugar.y);
    }
    if (scene == Scene::IdleGame) {
      ticks(kLidPassTicks + static_cast<int>(kFrameRate));
    }
    const Spot at = spotOf(scene, pointer);
    player_->pointerMove(at.x, at.y);
  }

  void ticks(int n) {
    for (int i = 0; i < n; ++i) {
      player_->tick();
    }
  }
  player::Player& player() { return *player_; }

 private:
  QuietHost host_;
  std::unique_ptr<player::Player> player_;
};

enum class Drawing { None, AsTheWindow, Whole };

// The window's picture of the stage at one scale.
class Canvas {
 public:
  Canvas(double scale, Drawing drawing)
      : scale_(scale),
        drawing_(drawing),
        kept_(static_cast<int>(std::lround(320 * scale)),
              static_cast<int>(std::lround(480 * scale)), renderer_) {}

  void draw(const player::DrawList& list) {
    if (drawing_ == Drawing::AsTheWindow) {
      kept_.draw(list, scale_);
      return;
    }
    cairo_t* cr = cairo_create(kept_.surface());
    renderer_.draw(list, cr, scale_);
    cairo_destroy(cr);
    cairo_surface_flush(kept_.surface());
  }

 private:
  double scale_;
  Drawing drawing_;
  render::Renderer renderer_;  // before the canvas that draws with it
  render::StageCanvas kept_;
};

// A game at the start of its scene, its first frame drawn: a new game holds
// a new copy of the movie, whose pictures are decoded here, as the window
// decodes them once. Kept out of the measures (and out of instruction
// counts: valgrind --toggle-collect can leave this function out).
std::unique_ptr<Game> readyGame(Scene scene, Pointer pointer, Canvas* canvas) {
  auto game = std::make_unique<Game>(scene, pointer);
  if (canvas != nullptr) {
    canvas->draw(game->player().drawList());
  }
  return game;
}

void playScene(benchmark::State& state, Scene scene, Pointer pointer, double scale,
               Drawing drawing) {
  const int frames = framesPerRound(scene);
  std::unique_ptr<Canvas> canvas;
  if (drawing != Drawing::None) {
    canvas = std::make_unique<Canvas>(scale, drawing);
  }
  auto game = readyGame(scene, pointer, canvas.get());
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
    if (passes(scene)) {
      state.PauseTiming();
      game = readyGame(scene, pointer, canvas.get());
      state.ResumeTiming();
    }
    for (int f = 0; f < frames; ++f) {
      game->player().tick();
      if (canvas) {
        canvas->draw(game->player().drawList());
      }
    }
  }
  const auto played = static_cast<double>(state.iterations()) * frames;
  state.SetItemsProcessed(static_cast<std::int64_t>(played));
  if (canvas) {
    // Seconds of work over seconds played.
    state.counters["real_time_share"] = benchmark::Counter(
        played / kFrameRate, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  }
}

void registerAll() {
  constexpr std::array scenes{Scene::Intro, Scene::Title, Scene::LidPass, Scene::IdleGame};
  constexpr std::array pointers{Pointer::Button, Pointer::Backdrop, Pointer::OffStage};
  for (double scale : {1.0, 3.0}) {
    for (Scene scene : scenes) {
      for (Pointer pointer : pointers) {
        const std::string name = std::string("GameFrames/") + nameOf(scene) + "/" +
                                 nameOf(pointer) + "/scale:" + std::to_string(int(scale));
        benchmark::RegisterBenchmark(
            name.c_str(),
            [=](benchmark::State& s) { playScene(s, scene, pointer, scale, Drawing::AsTheWindow); })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
      }
    }
  }
  for (double scale : {1.0, 3.0}) {
    for (Scene scene : scenes) {
      const std::string name = std::string("GameWholeFrames/") + nameOf(scene) +
                               "/over_button/scale:" + std::to_string(int(scale));
      benchmark::RegisterBenchmark(
          name.c_str(),
          [=](benchmark::State& s) { playScene(s, scene, Pointer::Button, scale, Drawing::Whole); })
          ->Unit(benchmark::kMillisecond)
          ->UseRealTime();
    }
  }
  for (Scene scene : scenes) {
    for (Pointer pointer : pointers) {
      const std::string name = std::string("GameTicks/") + nameOf(scene) + "/" + nameOf(pointer);
      benchmark::RegisterBenchmark(
          name.c_str(),
          [=](benchmark::State& s) { playScene(s, scene, pointer, 1, Drawing::None); })
          ->Unit(benchmark::kMillisecond)
          ->UseRealTime();
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  try {
    (void)movieFile();
  } catch (const std::exception& e) {
    std::cerr << "game_bench: " << e.what() << " (set VORTAMEL_MOVIE to the built movie)\n";
    return 1;
  }
  registerAll();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
