// Outline building against the number of edges: the time per edge should
// stay flat (linear or n log n growth) from ten thousand to a million edges,
// whether the edges form many small squares or all leave one point.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "player/shape_paths.h"

namespace {

swf::StyleChange start(std::int32_t x, std::int32_t y, std::uint32_t fill, std::uint32_t line) {
  swf::StyleChange c;
  c.moveTo = std::pair{x, y};
  c.fillStyle1 = fill;
  c.lineStyle = line;
  return c;
}

// Squares of 4 edges side by side: the common shape of many contours.
swf::Shape squares(std::int64_t edges) {
  swf::Shape s;
  s.fills.emplace_back();
  s.lines.emplace_back();
  for (std::int64_t i = 0; i < edges / 4; ++i) {
    auto x = static_cast<std::int32_t>((i % 1000) * 40);
    auto y = static_cast<std::int32_t>((i / 1000) * 40);
    s.records.emplace_back(start(x, y, 1, 1));
    s.records.emplace_back(swf::StraightEdge{20, 0});
    s.records.emplace_back(swf::StraightEdge{0, 20});
    s.records.emplace_back(swf::StraightEdge{-20, 0});
    s.records.emplace_back(swf::StraightEdge{0, -20});
  }
  return s;
}

// Spokes out from the centre and back: every other edge leaves one point,
// the case where a scan over the edges leaving a point costs the most.
swf::Shape spokes(std::int64_t edges) {
  swf::Shape s;
  s.fills.emplace_back();
  s.lines.emplace_back();
  s.records.emplace_back(start(0, 0, 1, 1));
  for (std::int64_t i = 0; i < edges / 2; ++i) {
    auto dx = static_cast<std::int32_t>(i % 2000 + 1);
    auto dy = static_cast<std::int32_t>(i / 2000 + 1);
    s.records.emplace_back(swf::StraightEdge{dx, dy});
    s.records.emplace_back(swf::StraightEdge{-dx, -dy});
  }
  return s;
}

// Edges drawn backwards: each edge ends where the one before began, so every
// edge is a chain of its own and the stroke joins them all.
swf::Shape backwards(std::int64_t edges) {
  swf::Shape s;
  s.lines.emplace_back();
  s.records.emplace_back(start(0, 0, 0, 1));
  for (std::int64_t i = 0; i < edges; ++i) {
    s.records.emplace_back(start(static_cast<std::int32_t>(-20 * (i + 1)), 0, 0, 1));
    s.records.emplace_back(swf::StraightEdge{20, 0});
  }
  return s;
}

template <swf::Shape (*Make)(std::int64_t)>
void BM_BuildOutlines(benchmark::State& state) {
  const swf::Shape shape = Make(state.range(0));
  for (auto _ : state) {
    benchmark::DoNotOptimize(player::buildShapePaths(shape));
  }
  state.SetComplexityN(state.range(0));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK_TEMPLATE(BM_BuildOutlines, squares)
    ->RangeMultiplier(10)
    ->Range(10'000, 1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);
BENCHMARK_TEMPLATE(BM_BuildOutlines, spokes)
    ->RangeMultiplier(10)
    ->Range(10'000, 1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);
BENCHMARK_TEMPLATE(BM_BuildOutlines, backwards)
    ->RangeMultiplier(10)
    ->Range(10'000, 1'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);

}  // namespace
