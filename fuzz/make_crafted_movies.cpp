// Writes the large crafted movies that scripts/measure_crafted_movies.sh
// plays and dumps, each asking far more than the player's limits allow.
#include <cstddef>
#include <exception>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "fuzz/crafted_drawing_movies.h"
#include "fuzz/crafted_movies.h"
#include "fuzz/crafted_player_movies.h"
#include "fuzz/crafted_reader_movies.h"

int main(int argc, char** argv) {
  // Exactly one argument, the folder; anything else exits with status 2 before anything is
  // written.
  if (argc != 2) {
    std::cerr << "usage: crafted_movies FOLDER\n";
    return 2;
  }
  const std::string folder = argv[1];
  // Captureless lambdas become function pointers, so each movie is built only when the loop
  // reaches it and is freed after being written, never all held at once.
  const std::vector<std::pair<std::string, swf::Movie (*)()>> movies = {
      {"sprites_2p20", [] { return crafted::multiplyingSprites(20, 2); }},
      {"sprites_25_levels", [] { return crafted::multiplyingSprites(25, 2); }},
      {"sprite_ring_42", [] { return crafted::spriteRing(42); }},
      {"shape_400k_edges", [] { return crafted::shapeOfEdges(400'000); }},
      {"shape_2m_edges", [] { return crafted::shapeOfEdges(2'000'000); }},
      {"shapes_19mb", [] { return crafted::manyShapes(std::size_t{19} << 20, 900'000); }},
      {"picture_16384x4096", [] { return crafted::declaredPicture(16384, 4096); }},
      {"version_99", [] { return crafted::ofVersion(99); }},
      {"text_without_font", [] { return crafted::textWithoutFont(); }},
      {"pictures_150_of_4096", [] { return crafted::manyPictures(150, 4096); }},
      {"progressive_16384", [] { return crafted::progressivePicture(16384, 12); }},
      {"progressive_4096_100_scans", [] { return crafted::progressivePicture(4096, 100); }},
      {"shape_100k_x500", [] { return crafted::placedShape(100'000, 500); }},
      {"shape_1m_x20000", [] { return crafted::placedShape(999'000, 20'000); }},
      {"glyph_100k_x10200", [] { return crafted::repeatedGlyph(100'000, 10'200); }},
      {"line_400k_3277px", [] { return crafted::wideLine(400'000, 65'535); }},
      {"masks_1000_deep", [] { return crafted::nestedMasks(1000); }},
      {"text_10mb_line", [] { return crafted::longLine(std::size_t{10} << 20); }},
      {"name_100kb_placed_often", [] { return crafted::longNamePlacedOften(100'000, 100, 7); }},
      {"name_60mb_placed_often", [] { return crafted::longNamePlacedOften(60'000'000, 100, 7); }},
      {"link_200kb_in_20000_styles", [] { return crafted::longLinkInManyStyles(200'000, 20'000); }},
      {"link_60mb_in_20000_styles",
       [] { return crafted::longLinkInManyStyles(60'000'000, 20'000); }},
      {"sounds_30min_x34", [] { return crafted::longSilentSounds(34, 25'000); }},
      {"tree_2p16_every_tick", [] { return crafted::treeBuiltEveryTick(16); }},
      {"html_10mb_line", [] { return crafted::longLine(std::size_t{10} << 20, true); }},
  };
  // Made byte by byte: each the largest that the reader's budget lets
  // through, and one near the file cap that it refuses.
  constexpr std::size_t kNearCap = std::size_t{60} << 20;
  // Each count divides kNearCap by the bytes one item takes, two for an unknown tag or a text
  // record, so the file comes out near 60 MiB.
  const std::vector<std::pair<std::string, swf::Bytes (*)()>> files = {
      {"sprites_65535_frames", [] { return crafted::emptyFrameSprites(340'000); }},
      {"sprites_65535_frames_60mb", [] { return crafted::emptyFrameSprites(kNearCap / 8); }},
      {"unknown_tags", [] { return crafted::unknownTags(340'000); }},
      {"unknown_tags_60mb", [] { return crafted::unknownTags(kNearCap / 2); }},
      {"text_0bit_glyphs", [] { return crafted::zeroBitText(31'000); }},
      {"text_0bit_glyphs_60mb", [] { return crafted::zeroBitText(kNearCap / 2); }},
      {"shape_10bit_edges_60mb", [] { return crafted::tenBitEdges(kNearCap * 8 / 10); }},
      {"scenes_labels", [] { return crafted::scenesAndLabels(800'000); }},
      {"scenes_labels_60mb", [] { return crafted::scenesAndLabels(kNearCap / 20); }},
  };
  // Any exception from a builder or a write stops the run with status 1; files written before it
  // stay in the folder.
  try {
    for (const auto& [name, make] : movies) {
      std::string path = folder;
      path.append("/").append(name).append(".swf");
      // Prints each path and its size in bytes, in list order, movies before files.
      std::cout << path << " " << crafted::save(path, make()) << " bytes\n";
    }
    for (const auto& [name, make] : files) {
      std::string path = folder;
      path.append("/").append(name).append(".swf");
      std::cout << path << " " << crafted::saveFile(path, make()) << " bytes\n";
    }
  } catch (const std::exception& e) {
    std::cerr << "crafted_movies: " << e.what() << "\n";
    return 1;
  }
  // Status 0 only once every movie and file has been written.
  return 0;
}
