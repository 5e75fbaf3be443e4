// What the display objects of one player share: the library, the host and
// what is reported to it, the class registry, the stage, the tick, and the
// frame-event listeners. The work of timelines is timeline_engine's.
#pragma once

#include <algorithm>
#include <cstdint>
#include <exception>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "player/class_registry.h"
#include "player/display_object.h"
#include "player/library.h"
#include "player/player.h"
#include "player/shared_string.h"
#include "player/stage.h"

namespace player {

class PlayerContext {
 public:
  PlayerContext(const swf::Movie& movie, std::uint32_t fileLength, const ClassRegistry& classes,
                Host& host);

  [[nodiscard]] const Library& library() const { return library_; }
  [[nodiscard]] Host& host() const { return host_; }
  [[nodiscard]] const ClassRegistry& classes() const { return classes_; }
  [[nodiscard]] const Ref<LoaderInfo>& loaderInfo() const { return loaderInfo_; }
  [[nodiscard]] const std::shared_ptr<Stage>& stage() const { return stage_; }
  [[nodiscard]] std::uint64_t tick() const { return tick_; }
  void setTick(std::uint64_t tick) {
    tick_ = tick;
    madeThisTick_ = 0;
  }

  // The platform's own error, in the game's words ("TypeError: ...").
  void reportError(const std::string& message) const { host_.scriptError(message); }
  // What a script, listener or class constructor threw: the platform's
  // errors (ScriptError) are the game's; running out of memory is thrown on;
  // anything else is a fault of ours. Called inside the handler.
  void reportCaught(const std::exception& error) const;

  void watchFrameScripts(FrameScriptWatcher watcher) { frameScriptWatcher_ = std::move(watcher); }
  [[nodiscard]] const FrameScriptWatcher& frameScriptWatcher() const { return frameScriptWatcher_; }
  // A limit met or a fault of the movie, told to the host the first time
  // `key` comes up only: the movie goes on, and a frame loop would otherwise
  // repeat it every frame.
  void reportOnce(const std::string& key, const std::string& message);
  SharedString nextInstanceName() {
    return SharedString("instance" + std::to_string(++instances_));
  }
  // The name a placement tag gives, made once for every object the tag
  // places: a movie may place one long name many times over.
  const SharedString& placedName(const std::string& tagName);

  // Marks a character as being built (its object made, its first frame
  // placed) while it lives: a character met again inside itself is a cycle
  // that would otherwise nest without end.
  class Building {
   public:
    Building(PlayerContext& ctx, std::uint16_t id) : stack_(ctx.building_) { stack_.push_back(id); }
    ~Building() { stack_.pop_back(); }
    Building(const Building&) = delete;
    Building& operator=(const Building&) = delete;

   private:
    std::vector<std::uint16_t>& stack_;
  };
  [[nodiscard]] bool isBuilding(std::uint16_t id) const {
    return std::find(building_.begin(), building_.end(), id) != building_.end();
  }
  // Characters being built inside one another right now.
  [[nodiscard]] std::size_t buildingDepth() const { return building_.size(); }

  // Display objects made from the library and still alive. An object holds
  // its ticket while it lives; the count may outlive the context.
  [[nodiscard]] std::size_t objectsAlive() const { return *alive_; }
  [[nodiscard]] std::shared_ptr<void> aliveTicket();
  // Display objects made from the library since the tick began.
  [[nodiscard]] std::size_t objectsMadeThisTick() const { return madeThisTick_; }
  void countObjectMade() { ++madeThisTick_; }

  // Objects with a frame-event listener, in the order they got their first.
  void addEnterFrameListener(EventDispatcher& d);
  [[nodiscard]] std::vector<std::shared_ptr<EventDispatcher>> enterFrameListeners();

 private:
  Library library_;
  const ClassRegistry& classes_;
  Host& host_;
  Ref<LoaderInfo> loaderInfo_;
  std::shared_ptr<Stage> stage_;
  std::uint64_t tick_ = 0;
  std::uint64_t instances_ = 0;
  std::vector<std::uint16_t> building_;
  std::vector<std::weak_ptr<EventDispatcher>> enterFrame_;
  FrameScriptWatcher frameScriptWatcher_;
  std::shared_ptr<std::size_t> alive_ = std::make_shared<std::size_t>(0);
  std::size_t madeThisTick_ = 0;
  std::set<std::string, std::less<>> reported_;
  std::unordered_map<const std::string*, SharedString> placedNames_;  // by the tag's text
};

}  // namespace player
