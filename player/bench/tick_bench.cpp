// Ticks per second: a synthetic movie of nested playing clips that move,
// fade and come and go, and the real movie when VORTAMEL_MOVIE names it.
// Each tick also builds the draw list, as the shell does every frame.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>

#include "player/class_registry.h"
#include "player/player.h"
#include "swf/reader.h"

namespace {

struct QuietHost : player::Host {
  void soundStarted(const swf::DefineSound&, const std::string&) override {}
  void openLink(const std::string&, const std::string&) override {}
  void scriptError(const std::string&) override {}
};

swf::DefineShape square(std::uint16_t id) {
  swf::DefineShape d;
  d.version = 3;
  d.id = id;
  d.bounds = {0, 400, 0, 400};
  d.shape.fills.push_back(swf::FillStyle{});
  swf::StyleChange start;
  start.moveTo = std::make_pair(0, 0);
  start.fillStyle1 = 1;
  d.shape.records.emplace_back(start);
  d.shape.records.emplace_back(swf::StraightEdge{400, 0});
  d.shape.records.emplace_back(swf::StraightEdge{0, 400});
  d.shape.records.emplace_back(swf::StraightEdge{-400, 0});
  d.shape.records.emplace_back(swf::StraightEdge{0, -400});
  return d;
}

swf::PlaceObject placement(std::uint16_t depth, std::optional<std::uint16_t> id, int frame) {
  swf::PlaceObject p;
  p.depth = depth;
  p.move = !id.has_value();
  p.characterId = id;
  swf::Matrix m;
  m.translateX = (depth * 97 + frame * 20) % 6000;
  m.translateY = (depth * 53 + frame * 40) % 9000;
  p.matrix = m;
  swf::ColorTransform c;
  c.mult = swf::ColorTransform::Terms{256, 256, 256, static_cast<std::int16_t>(256 - frame % 200)};
  p.colorTransform = c;
  return p;
}

// A 300-frame root holding 40 clips of 24 frames, each moving 6 shapes a
// frame; every 50 root frames a third of the clips are replaced.
swf::Movie syntheticMovie() {
  swf::Movie m;
  m.header.frameSize = {0, 6400, 0, 9600};
  m.header.frameRate.raw = 24 * 256;
  m.header.frameCount = 300;
  m.tags.push_back({square(1)});
  swf::DefineSprite clip;
  clip.id = 2;
  clip.frameCount = 24;
  for (int f = 0; f < 24; ++f) {
    for (std::uint16_t d = 1; d <= 6; ++d) {
      clip.tags.push_back(
          {placement(d, f == 0 ? std::optional<std::uint16_t>(1) : std::nullopt, f)});
    }
    clip.tags.push_back({swf::ShowFrame{}});
  }
  m.tags.push_back({clip});
  for (int f = 0; f < 300; ++f) {
    for (std::uint16_t d = 1; d <= 40; ++d) {
      const bool replace = f % 50 == 0 && d % 3 == 0;
      if (f == 0 || replace) {
        if (f != 0) {
          m.tags.push_back({swf::RemoveObject{d}});
        }
        m.tags.push_back({placement(d, 2, f)});
      } else {
        m.tags.push_back({placement(d, std::nullopt, f)});
      }
    }
    m.tags.push_back({swf::ShowFrame{}});
  }
  return m;
}

void runTicks(benchmark::State& state, const swf::Movie& movie, std::uint32_t length) {
  QuietHost host;
  player::ClassRegistry classes;
  player::Player p(movie, length, classes, host);
  std::size_t commands = 0;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
    p.tick();
    commands += p.drawList().commands.size();
  }
  state.SetItemsProcessed(state.iterations());  // items/s = ticks a second
  state.counters["draws_per_tick"] =
      static_cast<double>(commands) / static_cast<double>(state.iterations());
}

void BM_TickSyntheticMovie(benchmark::State& state) {
  static const swf::Movie movie = syntheticMovie();
  runTicks(state, movie, 100000);
}
BENCHMARK(BM_TickSyntheticMovie);

// The game's movie, played through its frames without the game's classes.
void BM_TickRealMovie(benchmark::State& state) {
  const char* path = std::getenv("VORTAMEL_MOVIE");
  if (path == nullptr) {
    state.SkipWithError("set VORTAMEL_MOVIE to build/vortamel.swf");
    return;
  }
  std::ifstream in(path, std::ios::binary);
  const swf::Bytes bytes{std::istreambuf_iterator<char>(in), {}};
  if (bytes.empty()) {
    state.SkipWithError("cannot read VORTAMEL_MOVIE");
    return;
  }
  const swf::Movie movie = swf::readMovie(bytes);
  runTicks(state, movie, static_cast<std::uint32_t>(bytes.size()));
}
BENCHMARK(BM_TickRealMovie);

}  // namespace

BENCHMARK_MAIN();
