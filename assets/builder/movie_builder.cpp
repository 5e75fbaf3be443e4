/*
 * Collects character definitions and sprite timelines keyed by id, then flattens them into a tag
 * list. build() writes the header tags first. For each root frame it then writes the frame's head
 * tags, the characters that frame first uses (dependencies first), an ExportAssets tag for names
 * defined there, then the body and tail tags and ShowFrame. The done and visiting flags are shared
 * across every emit call of one build. They write each character once and detect self-containment.
 * The last frame also flushes characters that no frame used.
 */
#include "assets/builder/movie_builder.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "assets/builder/error.h"
#include "swf/tag_codes.h"

namespace builder {

namespace {

// One flag per possible 16-bit id, so done and visiting are indexed directly by any id.
constexpr std::size_t kIdCount = 65536;

bool isBitmapFill(const swf::FillStyle& fill) {
  return fill.type == swf::FillType::RepeatingBitmap || fill.type == swf::FillType::ClippedBitmap ||
         fill.type == swf::FillType::NonSmoothedRepeatingBitmap ||
         fill.type == swf::FillType::NonSmoothedClippedBitmap;
}

void addFillRefs(const std::vector<swf::FillStyle>& fills, std::vector<std::uint16_t>& out) {
  for (const swf::FillStyle& fill : fills) {
    // Fills whose bitmapId is 0xFFFF add no dependency.
    if (isBitmapFill(fill) && fill.bitmapId != 0xFFFF) {
      out.push_back(fill.bitmapId);
    }
  }
}

void addLineRefs(const std::vector<swf::LineStyle>& lines, std::vector<std::uint16_t>& out) {
  for (const swf::LineStyle& line : lines) {
    if (line.fill) {
      // A line's single fill is wrapped in a one-element list so addFillRefs can be reused.
      addFillRefs({*line.fill}, out);
    }
  }
}

// A linear search keeps the list in first-seen order.
void addUnique(std::vector<std::uint16_t>& list, std::uint16_t id) {
  if (std::find(list.begin(), list.end(), id) == list.end()) {
    list.push_back(id);
  }
}

}  // namespace

// References are gathered raw, then deduplicated in order of first appearance. For example, a
// button with records for 5, 7 and 5 yields {5, 7}. Any other tag body yields an empty list.
std::vector<std::uint16_t> referencedIds(const swf::TagBody& body) {
  std::vector<std::uint16_t> refs;
  if (const auto* shape = std::get_if<swf::DefineShape>(&body)) {
    addFillRefs(shape->shape.fills, refs);
    addLineRefs(shape->shape.lines, refs);
    for (const swf::ShapeRecord& record : shape->shape.records) {
      // Style lists introduced partway through a shape's records count as well as the shape's
      // initial styles.
      if (const auto* change = std::get_if<swf::StyleChange>(&record);
          change && change->newStyles) {
        addFillRefs(change->newStyles->fills, refs);
        addLineRefs(change->newStyles->lines, refs);
      }
    }
  } else if (const auto* button = std::get_if<swf::DefineButton2>(&body)) {
    for (const swf::ButtonRecord& record : button->records) {
      refs.push_back(record.characterId);
    }
  } else if (const auto* text = std::get_if<swf::DefineText>(&body)) {
    for (const swf::TextRecord& record : text->records) {
      if (record.fontId) {
        refs.push_back(*record.fontId);
      }
    }
  } else if (const auto* edit = std::get_if<swf::DefineEditText>(&body)) {
    if (edit->fontId) {
      refs.push_back(*edit->fontId);
    }
  }
  std::vector<std::uint16_t> unique;
  for (std::uint16_t id : refs) {
    addUnique(unique, id);
  }
  return unique;
}

// root_ reads settings_.frameCount after settings_ has been moved in. This works because settings_
// is declared before root_.
MovieBuilder::MovieBuilder(MovieSettings settings)
    : settings_(std::move(settings)), root_(settings_.frameCount) {}

void MovieBuilder::addHeaderTag(swf::Tag tag) { headerTags_.push_back(std::move(tag)); }

// claim only validates the id. Callers insert the entry themselves, through operator[], once claim
// has returned.
void MovieBuilder::claim(std::uint16_t id) {
  if (id == 0) {
    throw BuildError("character id 0 belongs to the root");
  }
  if (characters_.contains(id)) {
    throw BuildError("character " + std::to_string(id) + " is defined twice");
  }
}

// A sprite needs a Timeline rather than a tag body, so it must come through defineSprite.
void MovieBuilder::define(swf::TagBody definition, std::vector<swf::Tag> companions) {
  if (std::holds_alternative<swf::DefineSprite>(definition)) {
    throw BuildError("sprites are described with defineSprite()");
  }
  const auto id = swf::characterIdOf(definition);
  if (!id) {
    throw BuildError("only a definition gets a character id");
  }
  claim(*id);
  // operator[] creates the entry that claim has just checked is absent.
  Character& c = characters_[*id];
  c.definition = std::make_unique<swf::TagBody>(std::move(definition));
  c.companions = std::move(companions);
}

Timeline& MovieBuilder::defineSprite(std::uint16_t id, int frameCount) {
  claim(id);
  Character& c = characters_[id];
  // The returned reference stays valid while more characters are added, because the Timeline lives
  // on the heap and std::map nodes do not move.
  c.sprite = std::make_unique<Timeline>(frameCount);
  return *c.sprite;
}

// The id is not checked here, and build() rejects an export of an undefined id. A second call for
// the same id replaces the name.
void MovieBuilder::exportAs(std::uint16_t id, std::string name) { exports_[id] = std::move(name); }

bool MovieBuilder::isDefined(std::uint16_t id) const { return characters_.contains(id); }

// A sprite id also throws here, because its definition is null.
const swf::TagBody& MovieBuilder::definition(std::uint16_t id) const {
  auto it = characters_.find(id);
  if (it == characters_.end() || !it->second.definition) {
    throw BuildError("character " + std::to_string(id) + " is not defined");
  }
  return *it->second.definition;
}

const Timeline& MovieBuilder::sprite(std::uint16_t id) const {
  auto it = characters_.find(id);
  if (it == characters_.end() || !it->second.sprite) {
    throw BuildError("sprite " + std::to_string(id) + " is not defined");
  }
  return *it->second.sprite;
}

// For a sprite, the dependencies are the union of every frame's used ids. at() expects the id to
// exist, and emit checks this before calling.
std::vector<std::uint16_t> MovieBuilder::dependencies(std::uint16_t id) const {
  const Character& c = characters_.at(id);
  if (c.definition) {
    return referencedIds(*c.definition);
  }
  std::vector<std::uint16_t> uses;
  for (const FrameTags& frame : c.sprite->frameTags()) {
    for (std::uint16_t used : frame.uses) {
      addUnique(uses, used);
    }
  }
  return uses;
}

// Each sprite frame becomes its head, body and tail tags followed by ShowFrame. This mirrors the
// root frame layout without definitions.
swf::DefineSprite MovieBuilder::spriteTag(std::uint16_t id, const Timeline& timeline) const {
  swf::DefineSprite sprite;
  sprite.id = id;
  sprite.frameCount = static_cast<std::uint16_t>(timeline.frameCount());
  for (const FrameTags& frame : timeline.frameTags()) {
    for (const auto* part : {&frame.head, &frame.body, &frame.tail}) {
      sprite.tags.insert(sprite.tags.end(), part->begin(), part->end());
    }
    sprite.tags.push_back(swf::Tag{swf::ShowFrame{}});
  }
  return sprite;
}

// A depth-first walk writes dependencies first, then the character, then its companions. visiting
// marks ids on the current path, so meeting one again means a cycle. The done check comes before
// the lookup, so an already written id returns at once.
void MovieBuilder::emit(std::uint16_t id, std::vector<swf::Tag>& out, std::vector<bool>& done,
                        std::vector<bool>& visiting) const {
  if (done[id]) {
    return;
  }
  auto it = characters_.find(id);
  if (it == characters_.end()) {
    throw BuildError("character " + std::to_string(id) + " is used but never defined");
  }
  if (visiting[id]) {
    throw BuildError("character " + std::to_string(id) + " contains itself");
  }
  visiting[id] = true;
  for (std::uint16_t dep : dependencies(id)) {
    emit(dep, out, done, visiting);
  }
  const Character& c = it->second;
  if (c.sprite) {
    out.push_back(swf::Tag{spriteTag(id, *c.sprite)});
  } else {
    out.push_back(swf::Tag{*c.definition});
  }
  out.insert(out.end(), c.companions.begin(), c.companions.end());
  // visiting is cleared before done is set, so a later use through another path returns at the
  // done check.
  visiting[id] = false;
  done[id] = true;
}

swf::Movie MovieBuilder::build() const {
  swf::Movie movie;
  movie.header.version = settings_.version;
  movie.header.frameSize = swf::Rect{0, toTwips(settings_.width), 0, toTwips(settings_.height)};
  // The frame rate is stored as 8.8 fixed point. For example, 24 becomes 6144, and 29.97 becomes
  // lround(7672.32) = 7672.
  movie.header.frameRate =
      swf::Fixed8{static_cast<std::int16_t>(std::lround(settings_.frameRate * 256.0))};
  movie.header.frameCount = static_cast<std::uint16_t>(root_.frameCount());
  movie.tags = headerTags_;

  // Exports are validated before any output, so a bad export fails even if no frame uses that
  // character.
  for (const auto& [id, name] : exports_) {
    if (!characters_.contains(id)) {
      throw BuildError("export \"" + name + "\" names undefined character " + std::to_string(id));
    }
  }

  std::vector<bool> done(kIdCount, false);
  std::vector<bool> visiting(kIdCount, false);
  const std::vector<FrameTags> frames = root_.frameTags();
  for (std::size_t f = 0; f < frames.size(); ++f) {
    const FrameTags& frame = frames[f];
    auto& tags = movie.tags;
    tags.insert(tags.end(), frame.head.begin(), frame.head.end());
    // firstDefinition marks where this frame's definitions start, so the ExportAssets built below
    // covers only those tags.
    const std::size_t firstDefinition = tags.size();
    for (std::uint16_t id : frame.uses) {
      emit(id, tags, done, visiting);
    }
    // The final frame writes every still-unwritten character before its body and tail, so unused
    // characters remain in the file.
    if (f + 1 == frames.size()) {
      for (const auto& [id, c] : characters_) {
        emit(id, tags, done, visiting);
      }
    }
    // Names for the characters defined in this frame, after their definitions.
    swf::ExportAssets names;
    for (std::size_t t = firstDefinition; t < tags.size(); ++t) {
      // Tags without a character id (companions, for instance) map to 0. claim rejects 0, so it
      // never matches an export.
      const std::uint16_t id = swf::characterIdOf(tags[t].body).value_or(0);
      if (auto e = exports_.find(id); id != 0 && e != exports_.end()) {
        names.entries.push_back({id, e->second});
      }
    }
    if (!names.entries.empty()) {
      tags.push_back(swf::Tag{std::move(names)});
    }
    // Body and tail come after the definitions, so placements in this frame find their characters
    // already written.
    tags.insert(tags.end(), frame.body.begin(), frame.body.end());
    tags.insert(tags.end(), frame.tail.begin(), frame.tail.end());
    tags.push_back(swf::Tag{swf::ShowFrame{}});
  }
  return movie;
}

}  // namespace builder
