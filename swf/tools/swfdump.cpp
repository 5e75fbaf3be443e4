// swfdump FILE: the header of an SWF movie and its tags, one a line, with
// each sprite's own tags indented under it. Checks the whole file first.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <new>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "swf/limits.h"
#include "swf/reader.h"
#include "swf/tag_codes.h"

namespace {

constexpr int kBadFile = 1;
constexpr int kBadUsage = 2;

void usage(std::ostream& out) { out << "usage: swfdump FILE\n"; }

// Twips as pixels, without a fraction when there is none.
std::string pixels(double value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

// What the dump shows of a decoded tag: the bodies themselves are let go as
// soon as they are read, so that a large movie is never held whole.
struct Shown {
  std::optional<std::uint16_t> id;
  std::vector<Shown> children;  // a sprite's own tags
};

Shown shown(const swf::Tag& tag) {
  Shown s{swf::characterIdOf(tag.body), {}};
  if (const auto* sprite = std::get_if<swf::DefineSprite>(&tag.body)) {
    for (const auto& inner : sprite->tags) {
      s.children.push_back(shown(inner));
    }
  }
  return s;
}

void printTags(const std::vector<swf::TagExtent>& extents, const std::vector<Shown>& tags,
               int depth) {
  std::size_t next = 0;
  for (const auto& e : extents) {
    const Shown* tag = nullptr;
    if (e.code != static_cast<std::uint16_t>(swf::TagCode::End) && next < tags.size()) {
      tag = &tags[next++];
    }
    std::cout << std::string(static_cast<std::size_t>(depth) * 2, ' ') << swf::tagName(e.code)
              << " (" << e.code << ")";
    if (tag != nullptr && tag->id) {
      std::cout << " id " << *tag->id;
    }
    std::cout << ", " << e.bodyLength << " bytes\n";
    if (tag != nullptr && !e.children.empty()) {
      printTags(e.children, tag->children, depth + 1);
    }
  }
}

}  // namespace

// Out of memory anywhere, even in reading the file, is told as such.
int main(int argc, char** argv) try {
  if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
    usage(std::cout);
    return 0;
  }
  if (argc != 2) {
    usage(std::cerr);
    return kBadUsage;
  }
  const std::string path = argv[1];
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::cerr << "swfdump: cannot open " << path << "\n";
    return kBadFile;
  }
  // The player's cap: a larger file is refused before it is read; one of
  // known size is read whole at once.
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (!error && size > swf::limits::kFileBytes) {
    std::cerr << "swfdump: " << path << ": file of " << size << " bytes, more than the "
              << (swf::limits::kFileBytes >> 20) << " MB a movie may have\n";
    return kBadFile;
  }
  std::vector<std::uint8_t> file;
  if (error) {
    file.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  } else {
    file.resize(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(file.data()), static_cast<std::streamsize>(file.size()));
    file.resize(static_cast<std::size_t>(in.gcount()));
  }
  try {
    std::vector<Shown> tags;
    const swf::Header h =
        swf::readMovieTags(file, [&tags](swf::Tag&& tag) { tags.push_back(shown(tag)); });
    const auto extents = swf::listTags(file);
    std::cout << "signature FWS\n"
              << "version " << static_cast<int>(h.version) << "\n"
              << "file length " << file.size() << " bytes\n"
              << "frame size " << pixels((h.frameSize.xMax - h.frameSize.xMin) / 20.0) << " x "
              << pixels((h.frameSize.yMax - h.frameSize.yMin) / 20.0) << " px\n"
              << "frame rate " << pixels(static_cast<std::uint16_t>(h.frameRate.raw) / 256.0)
              << " fps\n"
              << "frame count " << h.frameCount << "\n";
    printTags(extents, tags, 0);
  } catch (const swf::ParseError& e) {
    std::cerr << "swfdump: " << path << ": " << e.what() << "\n";
    return kBadFile;
  }
  return 0;
} catch (const std::bad_alloc&) {
  std::cerr << "swfdump: " << argv[1] << ": out of memory while reading the movie\n";
  return kBadFile;
} catch (const std::length_error&) {
  std::cerr << "swfdump: " << argv[1] << ": out of memory while reading the movie\n";
  return kBadFile;
}
