// Reading (and writing) a whole movie. The movie is the file named on the
// command line or in VORTAMEL_MOVIE (e.g. build/vortamel.swf), else a
// synthetic movie of about the same size made with the writer.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "swf/reader.h"
#include "swf/testing/sample_movies.h"
#include "swf/writer.h"

namespace {

// An empty path means no file was given, so a synthetic movie is built with the writer and
// serialized.
swf::Bytes loadMovie(const std::string& path) {
  if (path.empty()) {
    return swf::writeMovie(swf::samples::syntheticMovie());
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::cerr << "swf_bench: cannot open " << path << "\n";
    // Exits before any benchmark is registered, so a bad path produces no timings.
    std::exit(1);
  }
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void readWhole(benchmark::State& state, const swf::Bytes* file) {
  std::size_t tags = 0;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
    // Each iteration parses the whole file from scratch; tags keeps the last parse's count for the
    // counter below.
    const swf::Movie movie = swf::readMovie(*file);
    tags = movie.tags.size();
    // Keeps the parse result observable so the read is not optimized away.
    benchmark::DoNotOptimize(tags);
  }
  // Throughput is iterations times the input size, reported as bytes per second.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file->size()));
  state.counters["file_bytes"] = static_cast<double>(file->size());
  state.counters["top_level_tags"] = static_cast<double>(tags);
}

void writeWhole(benchmark::State& state, const swf::Movie* movie) {
  std::size_t size = 0;
  for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores)
    const swf::Bytes bytes = swf::writeMovie(*movie);
    size = bytes.size();
    benchmark::DoNotOptimize(size);
  }
  // Uses the size from the last write, since every iteration writes the same movie.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}

}  // namespace

int main(int argc, char** argv) {
  // Called first because it removes the flags it recognizes from argv, leaving argv[1] as the
  // movie path if one was given.
  benchmark::Initialize(&argc, argv);
  std::string path;
  if (argc > 1) {
    path = argv[1];
  } else if (const char* env = std::getenv("VORTAMEL_MOVIE")) {
    path = env;
  }
  // Static so the pointers passed to RegisterBenchmark stay valid while the benchmarks run. The
  // movie for WriteMovie is parsed once here, outside any timed loop.
  static const swf::Bytes file = loadMovie(path);
  static const swf::Movie movie = swf::readMovie(file);
  // The label names each benchmark after its input, so results from different movies can be told
  // apart.
  const std::string label = path.empty() ? "synthetic" : path;
  benchmark::RegisterBenchmark("ReadMovie", readWhole, &file)
      ->Unit(benchmark::kMicrosecond)
      ->Name("ReadMovie/" + label);
  benchmark::RegisterBenchmark("WriteMovie", writeWhole, &movie)
      ->Unit(benchmark::kMicrosecond)
      ->Name("WriteMovie/" + label);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
