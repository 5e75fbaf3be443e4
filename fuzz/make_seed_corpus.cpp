// Writes the fuzzer's seed corpus: small movies made with the writer, one
// holding each kind of tag, and a whole small movie.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "swf/testing/sample_movies.h"
#include "swf/writer.h"

namespace {

// A failed open or write ends the program with status 1, leaving the seeds written so far.
void save(const std::string& path, const swf::Bytes& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  if (!out) {
    std::cerr << "swf_fuzz_seeds: cannot write " << path << "\n";
    std::exit(1);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: swf_fuzz_seeds FOLDER\n";
    return 2;
  }
  const std::string folder = argv[1];
  int count = 0;
  // Each sample tag goes alone into a one-frame 320 x 480 movie at 24 frames a second, followed by
  // ShowFrame, named after the sample.
  for (const auto& named : swf::samples::everyKindOfTag()) {
    swf::Movie movie;
    movie.header.frameSize = {0, 6400, 0, 9600};
    movie.header.frameRate = swf::Fixed8{24 * 256};
    movie.header.frameCount = 1;
    movie.tags = {named.tag, swf::Tag{swf::ShowFrame{}}};
    save(folder + "/" + named.name + ".swf", swf::writeMovie(movie));
    ++count;
  }
  save(folder + "/small_movie.swf", swf::writeMovie(swf::samples::smallMovie()));
  // The one added to count is small_movie.swf.
  std::cout << "wrote " << count + 1 << " seed movies to " << folder << "\n";
  return 0;
}
