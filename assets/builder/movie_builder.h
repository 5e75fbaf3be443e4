// The movie as a whole: its characters, the root timeline and the header.
//
// Characters may be defined in any order; build() writes each definition
// just before the first frame that uses it (after the definitions it needs
// itself), and characters that no frame uses before the last frame's code
// and bindings.
//
//   builder::MovieBuilder movie({.frameCount = 301});
//   movie.define(builder::ShapeBuilder().fill({161, 50, 88}).rect(-6, -9, 12, 18).build(19));
//   movie.defineSprite(20, 1).place(1, 1, 19);
//   movie.root().place(2, 41, 20, builder::Pose::at(-41.8, 108.65))
//       .tweenTo(24, builder::Pose::at(143.15, 179.5))
//       .removeAt(301);
//   swf::Bytes file = swf::writeMovie(movie.build());
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/builder/timeline.h"
#include "swf/types.h"

namespace builder {

struct MovieSettings {
  std::uint8_t version = 11;
  double width = 320, height = 480;  // pixels
  double frameRate = 24;
  int frameCount = 1;
  // Where the movie's pictures, sounds and fonts are read from.
  std::filesystem::path assetsDir = ".";
};

class MovieBuilder {
 public:
  explicit MovieBuilder(MovieSettings settings);

  [[nodiscard]] const MovieSettings& settings() const { return settings_; }
  [[nodiscard]] std::filesystem::path asset(const std::string& relative) const {
    return settings_.assetsDir / relative;
  }

  Timeline& root() { return root_; }
  [[nodiscard]] const Timeline& root() const { return root_; }

  // A tag before the first frame (file attributes, metadata, background,
  // scenes), in call order.
  void addHeaderTag(swf::Tag tag);

  // A character definition (shape, bitmap, button, text, font, sound...),
  // with the tags that go right after it (a font's name and zones, a text's
  // rendering settings). Its id is the one the definition carries.
  void define(swf::TagBody definition, std::vector<swf::Tag> companions = {});
  // A sprite: its frames are described on the returned timeline.
  Timeline& defineSprite(std::uint16_t id, int frameCount);
  // An ExportAssets entry naming the character, written after its definition.
  void exportAs(std::uint16_t id, std::string name);

  [[nodiscard]] bool isDefined(std::uint16_t id) const;
  // The definition of a non-sprite character; throws BuildError if missing.
  [[nodiscard]] const swf::TagBody& definition(std::uint16_t id) const;
  // A sprite's timeline; throws BuildError if missing.
  [[nodiscard]] const Timeline& sprite(std::uint16_t id) const;

  // The whole movie. Throws BuildError on an undefined character.
  [[nodiscard]] swf::Movie build() const;

 private:
  struct Character {
    std::unique_ptr<swf::TagBody> definition;  // null for a sprite
    std::unique_ptr<Timeline> sprite;
    std::vector<swf::Tag> companions;
  };
  void claim(std::uint16_t id);
  [[nodiscard]] std::vector<std::uint16_t> dependencies(std::uint16_t id) const;
  void emit(std::uint16_t id, std::vector<swf::Tag>& out, std::vector<bool>& done,
            std::vector<bool>& visiting) const;
  [[nodiscard]] swf::DefineSprite spriteTag(std::uint16_t id, const Timeline& timeline) const;

  MovieSettings settings_;
  Timeline root_;
  std::vector<swf::Tag> headerTags_;
  std::map<std::uint16_t, Character> characters_;
  std::map<std::uint16_t, std::string> exports_;
};

// The characters a definition refers to (bitmaps of fills, a button's
// states, a text's fonts).
std::vector<std::uint16_t> referencedIds(const swf::TagBody& body);

}  // namespace builder
