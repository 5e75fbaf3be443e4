/*
 * Indexes a parsed movie once: every character by id, each sprite's frames and the main
 * timeline's, class and export names, and the background colour. The tables hold pointers into the
 * movie's tag lists rather than copies, so the movie must outlive the library. Timelines keep only
 * the place, remove and start-sound tags, each beside its frame number, which tagsOf searches.
 */
#include "player/library.h"

#include <algorithm>
#include <variant>

#include "swf/tag_codes.h"

namespace player {

namespace {

// Lets std::visit take one lambda per tag kind.
template <class... Fs>
struct Overloaded : Fs... {
  using Fs::operator()...;
};
template <class... Fs>
Overloaded(Fs...) -> Overloaded<Fs...>;

// Splits a tag list into frames at ShowFrame. The timeline has the frame
// count the file declares (or, when that is 0, one frame a ShowFrame, at
// least one); tags past its last frame are dropped.
void splitFrames(const std::vector<swf::Tag>& tags, int declared, Timeline& t) {
  const auto shown = std::count_if(tags.begin(), tags.end(), [](const swf::Tag& tag) {
    return std::holds_alternative<swf::ShowFrame>(tag.body);
  });
  // With 0 declared and three ShowFrames there are three frames; no ShowFrame at all still gives
  // one.
  t.totalFrames = declared > 0 ? declared : std::max<int>(static_cast<int>(shown), 1);
  int frame = 1;
  for (const auto& tag : tags) {
    const auto& body = tag.body;
    if (std::holds_alternative<swf::ShowFrame>(body)) {
      // Frames count from 1; a ShowFrame closes the current one.
      ++frame;
      continue;
    }
    // Once the frame number passes the total, nothing further in the list is kept.
    if (frame > t.totalFrames) {
      break;
    }
    if (std::holds_alternative<swf::PlaceObject>(body) ||
        std::holds_alternative<swf::RemoveObject>(body) ||
        std::holds_alternative<swf::StartSound>(body)) {
      // Frame numbers only grow along the list, so tagFrames stays sorted for equal_range in
      // tagsOf.
      t.tags.push_back(&body);
      t.tagFrames.push_back(frame);
    } else if (const auto* label = std::get_if<swf::FrameLabel>(&body)) {
      t.labels.emplace(label->name, frame);
    }
  }
  t.tags.shrink_to_fit();
  t.tagFrames.shrink_to_fit();
}

}  // namespace

Library::Library(const swf::Movie& movie) {
  // Id 0 marks the main timeline.
  main_.id = 0;
  splitFrames(movie.tags, movie.header.frameCount, main_);
  for (const auto& tag : movie.tags) {
    if (const auto id = swf::characterIdOf(tag.body)) {
      // A later definition with the same id replaces the earlier one.
      characters_[*id] = &tag.body;
    }
    std::visit(Overloaded{
                   [&](const swf::DefineSprite& d) {
                     auto t = std::make_unique<Timeline>();
                     t->id = d.id;
                     splitFrames(d.tags, d.frameCount, *t);
                     sprites_[d.id] = std::move(t);
                   },
                   [&](const swf::SymbolClass& s) {
                     for (const auto& e : s.entries) {
                       classNames_[e.id] = e.name;
                     }
                   },
                   [&](const swf::ExportAssets& s) {
                     for (const auto& e : s.entries) {
                       exportNames_[e.id] = e.name;
                     }
                   },
                   [&](const swf::SetBackgroundColor& b) { background_ = b.color; },
                   [&](const swf::SceneAndFrameLabels& s) {
                     for (const auto& l : s.labels) {
                       // These frame numbers count from 0; the +1 matches the 1-based frames of
                       // splitFrames.
                       main_.labels.emplace(l.name, static_cast<int>(l.frame) + 1);
                     }
                   },
                   [](const auto&) {},
               },
               tag.body);
  }
}

std::span<const swf::TagBody* const> Timeline::tagsOf(int frame) const {
  // A frame with no tags gives an empty span.
  const auto [first, last] = std::equal_range(tagFrames.begin(), tagFrames.end(), frame);
  const auto begin = static_cast<std::size_t>(first - tagFrames.begin());
  return std::span(tags).subspan(begin, static_cast<std::size_t>(last - first));
}

const swf::TagBody* Library::character(std::uint16_t id) const {
  auto it = characters_.find(id);
  return it == characters_.end() ? nullptr : it->second;
}

const Timeline* Library::spriteTimeline(std::uint16_t id) const {
  auto it = sprites_.find(id);
  return it == sprites_.end() ? nullptr : it->second.get();
}

const std::string* Library::className(std::uint16_t id) const {
  auto it = classNames_.find(id);
  return it == classNames_.end() ? nullptr : &it->second;
}

const std::string& Library::exportName(std::uint16_t id) const {
  // A static empty string keeps the returned reference valid when no name is exported.
  static const std::string kNone;
  auto it = exportNames_.find(id);
  return it == exportNames_.end() ? kNone : it->second;
}

const swf::DefineFont3* Library::font(std::uint16_t id) const {
  const auto* c = character(id);
  // Null both when the id is unknown and when it names another kind of character.
  return c ? std::get_if<swf::DefineFont3>(c) : nullptr;
}

const swf::DefineBitsJpeg* Library::bitmap(std::uint16_t id) const {
  const auto* c = character(id);
  return c ? std::get_if<swf::DefineBitsJpeg>(c) : nullptr;
}

}  // namespace player
