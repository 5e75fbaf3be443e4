/*
 * Holds the state that display objects reach through their node's context pointer. The constructor
 * links the stage back to this context. Errors and warnings go out through the host. Placement
 * names are shared per tag string. A shared counter counts live library objects through tickets.
 * Frame-event listeners are held weakly, in the order they first listened.
 */
#include "player/context.h"

#include <algorithm>

#include "player/internal_state.h"
#include "player/script_error.h"

namespace player {

PlayerContext::PlayerContext(const swf::Movie& movie, std::uint32_t fileLength,
                             const ClassRegistry& classes, Host& host)
    : library_(movie),
      classes_(classes),
      host_(host),
      loaderInfo_(makeRef<LoaderInfo>(fileLength, fileLength)),
      stage_(std::make_shared<Stage>(stageSizeOf(movie.header), movie.header.frameRate.value())) {
  // The stage's node points here, so the stage's own loaderInfo, error reporting and
  // frame-listener registration go through this context.
  internal::node(*stage_).context = this;
  stage_->setName("stage");
}

void PlayerContext::reportCaught(const std::exception& error) const {
  if (isOutOfMemory(error)) {
    // A bare throw outside a catch block calls std::terminate, so this must only be called while
    // an exception is being handled.
    throw;  // called inside the handler: what it caught goes on
  }
  if (dynamic_cast<const ScriptError*>(&error) != nullptr) {
    host_.scriptError(error.what());
  } else {
    host_.playerFault(error.what());
  }
}

void PlayerContext::reportOnce(const std::string& key, const std::string& message) {
  // insert gives false for a key already present, so a later report with the same key is dropped
  // even when its message differs.
  if (reported_.insert(key).second) {
    host_.movieWarning(message);
  }
}

const SharedString& PlayerContext::placedName(const std::string& tagName) {
  // Keyed by the string's address, not its text: only the same string object finds the entry, and
  // two tags with equal text get separate names.
  auto [it, added] = placedNames_.try_emplace(&tagName);
  if (added) {
    it->second = SharedString(tagName);
  }
  return it->second;
}

std::shared_ptr<void> PlayerContext::aliveTicket() {
  // Two live tickets give a count of 2, and dropping one gives 1; the lambda holds the counter
  // itself, so the decrement still works after the context is gone.
  ++*alive_;
  // No object to own: the deleter alone runs when the last holder goes.
  return {nullptr, [alive = alive_](void*) { --*alive; }};
}

void PlayerContext::addEnterFrameListener(EventDispatcher& d) {
  // An expired entry locks to null and never matches, so an object at a reused address can be
  // added again.
  const auto known = std::any_of(enterFrame_.begin(), enterFrame_.end(),
                                 [&](const auto& w) { return w.lock().get() == &d; });
  if (!known) {
    // shared_from_this needs `d` to be owned by a shared_ptr already; otherwise it throws
    // std::bad_weak_ptr.
    enterFrame_.push_back(std::static_pointer_cast<EventDispatcher>(d.shared_from_this()));
  }
}

std::vector<std::shared_ptr<EventDispatcher>> PlayerContext::enterFrameListeners() {
  // Dead entries are pruned first so the list does not grow with gone objects. The strong pointers
  // returned keep each listener alive while events go out.
  std::erase_if(enterFrame_, [](const auto& w) { return w.expired(); });
  std::vector<std::shared_ptr<EventDispatcher>> live;
  for (const auto& w : enterFrame_) {
    if (auto d = w.lock()) {
      live.push_back(std::move(d));
    }
  }
  return live;
}

}  // namespace player
