/*
 * Builds the JSON object of a state line by reading the root clip: the timeline variables the
 * GameWatch names, the level order from its callback, each named child and the named parts of
 * children listed in partsOf, the text of named text fields, and the recorded sound starts.
 * Numbers pass through numberJson, so whole values print as integers and NaN or infinities print
 * as null.
 */
#include "app/driver_state.h"

#include <algorithm>
#include <cmath>

#include "player/flash.h"

namespace app {
namespace {

using Json = nlohmann::ordered_json;

// The player names objects placed without a name "instanceN".
bool hasInstanceName(const std::string& name) {
  // A name not starting with "instance" counts when it is non-empty. One that does start so counts
  // only when the rest is empty or holds a non-digit: "instance12" is skipped, while "instance"
  // and "instanceA" are kept.
  if (name.rfind("instance", 0) != 0) {
    return !name.empty();
  }
  const std::string digits = name.substr(8);
  return digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos;
}

Json valueJson(const player::Value& value) {
  if (value.isNumber()) {
    return numberJson(value.toNumber());
  }
  if (value.isString()) {
    return value.toString();
  }
  // Objects are shown by their string conversion, as strings are; anything else becomes null.
  if (value.isObject()) {
    return value.toString();
  }
  return nullptr;  // undefined or null
}

Json objectJson(const player::DisplayObject& object) {
  Json out{{"x", numberJson(object.x())}, {"y", numberJson(object.y())}};
  // Only clips add frame and playing; other display objects give only x and y.
  if (const auto* clip = dynamic_cast<const player::MovieClip*>(&object)) {
    out["frame"] = clip->currentFrame();
    out["playing"] = clip->isPlaying();
  }
  return out;
}

Json orderJson(const player::MovieClip& root, const LevelOrder& levelOrder) {
  // A missing callback and a callback that returns nothing both give null.
  const auto ids = levelOrder ? levelOrder(root) : std::nullopt;
  if (!ids) {
    return nullptr;
  }
  return *ids;
}

}  // namespace

Json numberJson(double value) {
  if (!std::isfinite(value)) {
    return nullptr;
  }
  // Below 2^53 every whole double fits an int64 exactly, so 3.0 prints as 3 and -0.0 as 0, while
  // 1e20 stays a double.
  if (value == std::floor(value) && std::fabs(value) < 9007199254740992.0) {
    return static_cast<std::int64_t>(value);
  }
  return value;
}

Json describeGame(player::MovieClip& root, std::uint64_t tick,
                  const std::vector<SoundStart>& sounds, const GameWatch& watch) {
  Json state;
  state["tick"] = tick;
  state["frame"] = root.currentFrame();
  state["playing"] = root.isPlaying();

  Json fields = Json::object();
  for (const std::string& name : watch.fields) {
    // The object is ordered, so fields follow watch.fields; a name listed twice writes the same
    // key again.
    fields[name] = valueJson(root.get(name));
  }
  state["fields"] = fields;
  state["order"] = orderJson(root, watch.levelOrder);

  Json objects = Json::object();
  Json texts = Json::object();
  for (int i = 0; i < root.numChildren(); ++i) {
    const player::Ref<player::DisplayObject> child = root.getChildAt(i);
    // Null children and unnamed ones are skipped, so they appear in neither objects nor texts.
    if (!child || !hasInstanceName(child->name())) {
      continue;
    }
    objects[child->name()] = objectJson(*child);
    if (const auto* field = dynamic_cast<const player::TextField*>(child.get())) {
      texts[child->name()] = field->text();
    }
    if (std::find(watch.partsOf.begin(), watch.partsOf.end(), child->name()) ==
        watch.partsOf.end()) {
      continue;
    }
    // Only containers give parts. Parts share the objects map with the root's children, so a part
    // named like a root child replaces its entry.
    if (const auto* key = dynamic_cast<const player::DisplayObjectContainer*>(child.get())) {
      for (int k = 0; k < key->numChildren(); ++k) {
        const player::Ref<player::DisplayObject> part = key->getChildAt(k);
        if (part && hasInstanceName(part->name())) {
          objects[part->name()] = objectJson(*part);
        }
      }
    }
  }
  state["objects"] = objects;
  state["texts"] = texts;

  Json started = Json::array();
  for (const SoundStart& sound : sounds) {
    // Each sound becomes a two-element array [name, tick], in the order the sounds were started.
    started.push_back(Json::array({sound.name, sound.tick}));
  }
  state["sounds"] = started;
  return state;
}

}  // namespace app
