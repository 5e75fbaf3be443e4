/*
 * Rebuilds, for tests, what each frame of a timeline shows by replaying its tags, and loads the
 * built movie once for every test. framesOf cuts a tag list at each ShowFrame into groups of
 * pointers into that list. replay pushes those groups through one running display list keyed by
 * depth and takes a snapshot after each frame. The BuiltMovie lookups scan the parsed top-level
 * tags. builtMovie reads, parses and replays the file on its first call and keeps the result in a
 * function-local static.
 */
#include "assets/tests/movie_replay.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "assets/builder/movie_builder.h"
#include "assets/builder/pose.h"
#include "swf/reader.h"
#include "swf/tag_codes.h"

namespace movie_test {

double Shown::scaleX() const { return builder::matrixScaleX(matrix); }
double Shown::scaleY() const { return builder::matrixScaleY(matrix); }
double Shown::alpha() const { return builder::alphaOf(color); }

std::vector<std::vector<const swf::Tag*>> framesOf(const std::vector<swf::Tag>& tags) {
  std::vector<std::vector<const swf::Tag*>> frames(1);
  for (const swf::Tag& tag : tags) {
    if (std::holds_alternative<swf::ShowFrame>(tag.body)) {
      frames.emplace_back();
    } else {
      frames.back().push_back(&tag);
    }
  }
  // Example: [A, ShowFrame, B, ShowFrame, C] splits into [A], [B], [C], and C's group is then
  // dropped; with no ShowFrame at all the result is empty.
  frames.pop_back();  // what follows the last ShowFrame is no frame
  return frames;
}

std::vector<DisplayList> replay(const std::vector<swf::Tag>& tags) {
  std::vector<DisplayList> out;
  DisplayList list;
  for (const auto& frame : framesOf(tags)) {
    for (const swf::Tag* tag : frame) {
      if (const auto* remove = std::get_if<swf::RemoveObject>(&tag->body)) {
        list.erase(remove->depth);
      } else if (const auto* place = std::get_if<swf::PlaceObject>(&tag->body)) {
        // operator[] creates a default Shown at an unused depth, so a move onto an empty depth
        // starts from defaults.
        Shown& shown = list[place->depth];
        // A fresh placement resets every field; a move keeps them and overrides only those the tag
        // carries.
        if (!place->move) {
          shown = Shown{};
        }
        if (place->characterId) {
          shown.id = *place->characterId;
        }
        if (place->matrix) {
          shown.matrix = *place->matrix;
        }
        if (place->colorTransform) {
          shown.color = place->colorTransform;
        }
        if (place->name) {
          shown.name = *place->name;
        }
        if (place->clipDepth) {
          shown.clipDepth = place->clipDepth;
        }
      }
    }
    // The map is copied, so later frames never change earlier snapshots.
    out.push_back(list);
  }
  return out;
}

const swf::DefineSprite& BuiltMovie::sprite(std::uint16_t id) const {
  for (const swf::Tag& tag : movie.tags) {
    if (const auto* s = std::get_if<swf::DefineSprite>(&tag.body); s && s->id == id) {
      return *s;
    }
  }
  throw std::runtime_error("no sprite " + std::to_string(id));
}

const swf::DefineShape& BuiltMovie::shape(std::uint16_t id) const {
  for (const swf::Tag& tag : movie.tags) {
    if (const auto* s = std::get_if<swf::DefineShape>(&tag.body); s && s->id == id) {
      return *s;
    }
  }
  throw std::runtime_error("no shape " + std::to_string(id));
}

// f is 0-based, so a tag in frame 1's group gives 1; tags without a character id never match.
int BuiltMovie::definedOnFrame(std::uint16_t id) const {
  const auto frames = framesOf(movie.tags);
  for (std::size_t f = 0; f < frames.size(); ++f) {
    for (const swf::Tag* tag : frames[f]) {
      if (swf::characterIdOf(tag->body) == id) {
        return static_cast<int>(f + 1);
      }
    }
  }
  return 0;
}

const BuiltMovie& builtMovie() {
  // If the lambda throws, the static stays uninitialised and the next call tries again.
  static const BuiltMovie built = [] {
    BuiltMovie b;
    std::ifstream in(VORTAMEL_MOVIE, std::ios::binary);
    if (!in) {
      throw std::runtime_error("cannot open " + std::string(VORTAMEL_MOVIE));
    }
    b.file.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    b.movie = swf::readMovie(b.file);
    b.root = replay(b.movie.tags);
    return b;
  }();
  return built;
}

}  // namespace movie_test
