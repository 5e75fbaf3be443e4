// Drawing whole frames at scales 1 and 3: a made-up busy frame always, and
// the movie's frames 300 and 301 when VORTAMEL_MOVIE names the movie file.
// VORTAMEL_RENDER_PNG=folder also writes each benchmarked frame there.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>

#include "player/class_registry.h"
#include "player/player.h"
#include "render/bench/busy_frame.h"
#include "render/renderer.h"
#include "swf/reader.h"

namespace {

// The surface is the stage size times scale, rounded: a 320 by 480 stage at scale 3 gives 960 by
// 1440.
void drawFrame(benchmark::State& state, const player::DrawList& list, double scale) {
  int w = static_cast<int>(std::lround(list.stageWidth * scale));
  int h = static_cast<int>(std::lround(list.stageHeight * scale));
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(surface);
  render::Renderer renderer;
  renderer.draw(list, cr, scale);  // decodes and caches the pictures once
  for (auto _ : state) {           // NOLINT(clang-analyzer-deadcode.DeadStores)
    renderer.draw(list, cr, scale);
    // Flushing and ClobberMemory keep each pass's writes to the surface inside the timed loop.
    cairo_surface_flush(surface);
    benchmark::ClobberMemory();
  }
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  // Adds the surface's pixel count to the benchmark's output.
  state.counters["pixels"] = static_cast<double>(w) * h;
}

void savePng(const player::DrawList& list, const std::string& name) {
  const char* folder = std::getenv("VORTAMEL_RENDER_PNG");
  // Without the variable no file is written; with it, "busy_frame" gives folder/busy_frame_x1.png
  // and folder/busy_frame_x3.png.
  if (folder == nullptr) {
    return;
  }
  for (int scale : {1, 3}) {
    std::string path = std::string(folder) + "/" + name + "_x" + std::to_string(scale) + ".png";
    // A fresh Renderer for each file.
    render::Renderer().writePng(list, scale, path);
    std::cerr << "wrote " << path << "\n";
  }
}

// Plays the movie on its own timeline (no game classes are bound, so the
// root plays straight on) and keeps the draw lists of frames 300 and 301.
class Silent : public player::Host {
 public:
  // The movie's sounds, links and script errors are all ignored.
  void soundStarted(const swf::DefineSound&, const std::string&) override {}
  void openLink(const std::string&, const std::string&) override {}
  void scriptError(const std::string&) override {}
};

struct MovieFrames {
  // The registry and host sit behind pointers and are declared before the player, so their
  // addresses stay fixed while the player refers to them and they are destroyed after it.
  std::unique_ptr<player::ClassRegistry> classes = std::make_unique<player::ClassRegistry>();
  std::unique_ptr<Silent> host = std::make_unique<Silent>();
  std::unique_ptr<player::Player> player;
  player::DrawList frame300, frame301;
};

std::unique_ptr<MovieFrames> playMovie(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    throw std::runtime_error("cannot open " + path);
  }
  // Reads the whole file; its byte count is passed to the player as well.
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
  auto frames = std::make_unique<MovieFrames>();
  frames->player = std::make_unique<player::Player>(swf::readMovie(bytes),
                                                    static_cast<std::uint32_t>(bytes.size()),
                                                    *frames->classes, *frames->host);
  // 301 ticks; the draw list is copied after the 300th and after the 301st.
  for (int tick = 1; tick <= 301; ++tick) {
    frames->player->tick();
    if (tick == 300) {
      frames->frame300 = frames->player->drawList();
    }
    if (tick == 301) {
      frames->frame301 = frames->player->drawList();
    }
  }
  return frames;
}

}  // namespace

int main(int argc, char** argv) {
  // Static, so the benchmark lambdas reach it without a capture and it outlives
  // RunSpecifiedBenchmarks.
  static render::bench::BusyFrame busy;
  savePng(busy.list(), "busy_frame");
  for (double scale : {1.0, 3.0}) {
    // Names such as "BusyFrame/scale:3".
    benchmark::RegisterBenchmark(("BusyFrame/scale:" + std::to_string(int(scale))).c_str(),
                                 [scale](benchmark::State& s) { drawFrame(s, busy.list(), scale); })
        ->Unit(benchmark::kMillisecond);
  }

  // Static like busy: the lambdas below hold references to the draw lists inside it.
  static std::unique_ptr<MovieFrames> movie;
  if (const char* path = std::getenv("VORTAMEL_MOVIE")) {
    try {
      movie = playMovie(path);
    } catch (const std::exception& e) {
      std::cerr << "VORTAMEL_MOVIE: " << e.what() << "\n";
      // A movie that cannot be read or played ends the program before any benchmark runs.
      return 1;
    }
    savePng(movie->frame300, "frame300");
    savePng(movie->frame301, "frame301");
    for (double scale : {1.0, 3.0}) {
      for (int frame : {300, 301}) {
        const player::DrawList& list = frame == 300 ? movie->frame300 : movie->frame301;
        benchmark::RegisterBenchmark(
            ("MovieFrame" + std::to_string(frame) + "/scale:" + std::to_string(int(scale))).c_str(),
            [&list, scale](benchmark::State& s) { drawFrame(s, list, scale); })
            ->Unit(benchmark::kMillisecond);
      }
    }
  }

  // Registration comes first; Initialize then reads the benchmark flags on the command line, such
  // as a filter on these names.
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
