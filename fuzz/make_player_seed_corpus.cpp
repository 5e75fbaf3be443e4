// Writes the player fuzzer's seed corpus: small crafted movies (deep and
// wide sprite trees, a ring, a shape of many edges, pictures declaring huge
// sizes, unknown versions, texts without their font, good and damaged
// sounds, records of few bits, counts of empty frames), the reader's small
// movie, and movies binding the game's classes.
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "fuzz/crafted_movies.h"
#include "fuzz/crafted_reader_movies.h"
#include "swf/testing/sample_movies.h"
#include "vortamel_fla/class_names.h"

namespace {

swf::Bytes readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::cerr << "player_fuzz_seeds: cannot read " << path << "\n";
    std::exit(1);
  }
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The crafted tree with the game's classes bound to the root and to the
// sprites, so that their constructors and frame scripts run on it.
swf::Movie bindingGameClasses() {
  swf::Movie movie = crafted::multiplyingSprites(4, 3);
  swf::SymbolClass classes;
  namespace names = vortamel_fla::class_names;
  classes.entries = {
      {0, names::kMainTimeline}, {10, names::kS22}, {11, names::kS42}, {12, names::kS52}};
  movie.tags.insert(movie.tags.end() - 1, swf::Tag{classes});
  return movie;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: player_fuzz_seeds MP3 FOLDER\n";
    return 2;
  }
  const std::string folder = argv[2];
  const std::vector<std::pair<std::string, swf::Movie>> seeds = {
      {"sprites_20_levels_doubling", crafted::multiplyingSprites(20, 2)},
      {"sprites_12_levels_doubling", crafted::multiplyingSprites(12, 2)},
      {"sprites_97_levels", crafted::multiplyingSprites(97, 1)},
      {"sprites_3_levels_of_300", crafted::multiplyingSprites(3, 300)},
      {"sprite_ring_42", crafted::spriteRing(42)},
      {"shape_of_20000_edges", crafted::shapeOfEdges(20'000)},
      {"picture_16384x4096", crafted::declaredPicture(16384, 4096)},
      {"picture_8192x2048", crafted::declaredPicture(8192, 2048)},
      {"picture_4096x4096", crafted::declaredPicture(4096, 4096)},
      {"version_0", crafted::ofVersion(0)},
      {"version_255", crafted::ofVersion(255)},
      {"text_without_font", crafted::textWithoutFont()},
      {"sounds", crafted::sounds(readFile(argv[1]))},
      {"small_movie", swf::samples::smallMovie()},
      {"game_classes", bindingGameClasses()},
  };
  const std::vector<std::pair<std::string, swf::Bytes>> files = {
      {"sprites_65535_frames", crafted::emptyFrameSprites(40)},
      {"unknown_tags", crafted::unknownTags(200)},
      {"text_0bit_glyphs", crafted::zeroBitText(20)},
      {"shape_10bit_edges", crafted::tenBitEdges(2000)},
      {"scenes_labels", crafted::scenesAndLabels(100)},
  };
  const auto pathOf = [&folder](const std::string& name) {
    std::string path = folder;
    return path.append("/").append(name).append(".swf");
  };
  try {
    for (const auto& [name, movie] : seeds) {
      crafted::save(pathOf(name), movie);
    }
    for (const auto& [name, file] : files) {
      crafted::saveFile(pathOf(name), file);
    }
  } catch (const std::exception& e) {
    std::cerr << "player_fuzz_seeds: " << e.what() << "\n";
    return 1;
  }
  std::cout << "wrote " << seeds.size() + files.size() << " seed movies to " << folder << "\n";
  return 0;
}
