/*
 * Refuses a movie at load when its shapes or glyphs hold too many records, or when its sprites and
 * buttons place one another in a ring or nest too deeply. placements turns the tags into the list
 * of ids each sprite and button places. checkNesting walks that graph depth-first with an explicit
 * stack, marking ids New, Open or Done. A character's depth is taken from its children's depths
 * once all of them are Done. Shapes are checked before nesting, and the first fault throws
 * MovieRefused.
 */
#include "player/movie_structure.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "player/limits.h"

namespace player {

namespace {

using Id = std::uint16_t;

// What each sprite or button places, as the library keeps it: a later
// definition of an id replaces an earlier one.
std::unordered_map<Id, std::vector<Id>> placements(const swf::Movie& movie) {
  std::unordered_map<Id, std::vector<Id>> held;
  for (const swf::Tag& tag : movie.tags) {
    if (const auto* sprite = std::get_if<swf::DefineSprite>(&tag.body)) {
      auto& children = held[sprite->id];
      // Clearing makes a later definition of the same id replace the earlier one's placements
      // instead of adding to them.
      children.clear();
      for (const swf::Tag& inner : sprite->tags) {
        const auto* place = std::get_if<swf::PlaceObject>(&inner.body);
        // A placement without a characterId names no character and adds no edge.
        if (place != nullptr && place->characterId) {
          children.push_back(*place->characterId);
        }
      }
    } else if (const auto* button = std::get_if<swf::DefineButton2>(&tag.body)) {
      auto& children = held[button->id];
      children.clear();
      for (const swf::ButtonRecord& record : button->records) {
        children.push_back(record.characterId);
      }
    }
  }
  return held;
}

// Writes the ring from path[from] back to itself, showing at most 8 ids. For path 3, 5, 7 with
// from 1 it gives "5 > 7 > 5". A ring of 20 shows its first 8 ids, then "... (20 characters)",
// then the first id again.
std::string ringText(const std::vector<Id>& path, std::size_t from) {
  constexpr std::size_t kShown = 8;
  std::string text = std::to_string(path[from]);
  const std::size_t length = path.size() - from;
  for (std::size_t i = from + 1; i < path.size() && i - from < kShown; ++i) {
    text += " > " + std::to_string(path[i]);
  }
  if (length > kShown) {
    text += " > ... (" + std::to_string(length) + " characters)";
  }
  return text + " > " + std::to_string(path[from]);
}

// Depth-first over the placements, without recursion (a chain of sprites
// may be as long as there are ids): finds rings and the deepest nesting.
void checkNesting(const swf::Movie& movie) {
  const auto held = placements(movie);
  enum class Mark : std::uint8_t { New, Open, Done };
  std::unordered_map<Id, Mark> marks;
  std::unordered_map<Id, std::size_t> depth;  // levels from the character down, itself included

  // The main timeline is the first level; what it places starts below it.
  std::vector<Id> roots;
  for (const swf::Tag& tag : movie.tags) {
    const auto* place = std::get_if<swf::PlaceObject>(&tag.body);
    if (place != nullptr && place->characterId) {
      roots.push_back(*place->characterId);
    }
  }
  // Characters no timeline places still get checked: a script may place them.
  for (const swf::Tag& tag : movie.tags) {
    if (const auto* sprite = std::get_if<swf::DefineSprite>(&tag.body)) {
      roots.push_back(sprite->id);
    } else if (const auto* button = std::get_if<swf::DefineButton2>(&tag.body)) {
      roots.push_back(button->id);
    }
  }

  struct Frame {
    Id id;
    std::size_t next = 0;
  };
  std::vector<Frame> stack;
  std::vector<Id> path;
  for (Id root : roots) {
    // marks[] yields New for an id not seen yet; an id already Done under an earlier root keeps
    // its depth and is not walked again.
    if (marks[root] != Mark::New) {
      continue;
    }
    stack.push_back({root});
    path.push_back(root);
    marks[root] = Mark::Open;
    while (!stack.empty()) {
      Frame& frame = stack.back();
      auto it = held.find(frame.id);
      const std::vector<Id>* children = it == held.end() ? nullptr : &it->second;
      // One child is taken per pass, and the frame is finished only once all its children have
      // been taken.
      if (children != nullptr && frame.next < children->size()) {
        const Id child = (*children)[frame.next++];
        const Mark mark = marks[child];
        // An Open child is on the current path, so the path from it down to here, plus this edge,
        // is a ring; path mirrors stack, so the child's position is found in it.
        if (mark == Mark::Open) {
          std::size_t from = 0;
          while (path[from] != child) {
            ++from;
          }
          throw MovieRefused(
              "character " + std::to_string(child) +
              " holds itself through the sprites it places: " + ringText(path, from));
        }
        // A Done child is not entered again, since its depth is already known; each id is opened
        // once, which keeps the walk linear.
        if (mark == Mark::New) {
          marks[child] = Mark::Open;
          stack.push_back({child});
          path.push_back(child);
        }
        continue;
      }
      // Every child is Done by now, so its depth is set. For example, a shape holding nothing gets
      // 1 and a sprite placing it gets 2, which is 3 levels under the main timeline.
      std::size_t deepest = 0;
      if (children != nullptr) {
        for (Id child : *children) {
          deepest = std::max(deepest, depth[child]);
        }
      }
      const std::size_t levels = deepest + 1;
      // Placed on the main timeline, one level more.
      if (levels + 1 > limits::kNestingDepth) {
        throw MovieRefused("character " + std::to_string(frame.id) + " nests " +
                           std::to_string(levels + 1) +
                           " levels deep under the main timeline, more than the " +
                           std::to_string(limits::kNestingDepth) + " a movie may have");
      }
      depth[frame.id] = levels;
      marks[frame.id] = Mark::Done;
      stack.pop_back();
      path.pop_back();
    }
  }
}

void checkRecords(const std::string& what, std::size_t records) {
  if (records > limits::kShapeRecords) {
    throw MovieRefused(what + " has " + std::to_string(records) + " records, more than the " +
                       std::to_string(limits::kShapeRecords) + " a shape may have");
  }
}

void checkShapes(const swf::Movie& movie) {
  for (const swf::Tag& tag : movie.tags) {
    if (const auto* shape = std::get_if<swf::DefineShape>(&tag.body)) {
      checkRecords("shape " + std::to_string(shape->id), shape->shape.records.size());
    } else if (const auto* font = std::get_if<swf::DefineFont3>(&tag.body)) {
      // Each glyph is checked on its own, so a font of many small glyphs passes.
      for (std::size_t g = 0; g < font->glyphs.size(); ++g) {
        checkRecords("glyph " + std::to_string(g) + " of font " + std::to_string(font->id),
                     font->glyphs[g].records.size());
      }
    }
  }
}

}  // namespace

void checkMovieStructure(const swf::Movie& movie) {
  checkShapes(movie);
  checkNesting(movie);
}

}  // namespace player
