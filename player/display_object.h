// DisplayObject: what every object on the display list shares (position,
// name, parent, root, stage, the movie's loading record), and the state the
// player keeps for it (DisplayNode).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "player/draw_list.h"
#include "player/event_dispatcher.h"
#include "player/ref.h"
#include "player/shared_string.h"
#include "player/value.h"

namespace player {

class DisplayObjectContainer;
class DisplayObject;
class Stage;
class PlayerContext;

// The loading record of the movie. The player holds the movie whole before
// frame 1, so both counts are the movie file's length.
class LoaderInfo : public EventDispatcher {
 public:
  LoaderInfo(std::uint32_t loaded, std::uint32_t total) : loaded_(loaded), total_(total) {}
  [[nodiscard]] std::uint32_t bytesLoaded() const { return loaded_; }
  [[nodiscard]] std::uint32_t bytesTotal() const { return total_; }

 private:
  std::uint32_t loaded_, total_;
};

// What an object is, for the player's walks over the display list, which
// run every tick: a chain of casts there costs more than the walk itself.
enum class DisplayKind : std::uint8_t { Shape, StaticText, TextField, Button, Container, Clip };

// What the player keeps for each display object; the game never needs it.
struct DisplayNode {
  PlayerContext* context = nullptr;
  DisplayObjectContainer* parent = nullptr;
  // A button's state pictures belong to the button without being its
  // children: `owner` is the button.
  DisplayObject* owner = nullptr;
  std::int32_t depth = 0;
  std::uint16_t characterId = 0;  // 0: the root (or an object not from the library)
  std::uint32_t placeFrame = 0;   // parent frame whose tag created it (timeline identity)
  std::uint16_t clipDepth = 0;    // non-zero: a mask over the depths above it up to this
  Affine matrix;                  // in the parent's pixels
  ColorXf colorTransform;         // its own, not multiplied down
  bool visible = true;
  bool placedByTimeline = false;
  bool transformedByScript = false;  // the timeline no longer moves it
  SharedString name;                 // shared by every object one placement tag names
  // Held while alive by objects made from the library, for their count.
  std::shared_ptr<void> aliveTicket;

  // Who holds it: the parent, or for a button's picture the button.
  [[nodiscard]] DisplayObject* holder() const;
};

namespace internal {
// The player's own state of an object (player/internal_state.h has them).
DisplayNode& node(DisplayObject& object);
const DisplayNode& node(const DisplayObject& object);
}  // namespace internal

class DisplayObject : public EventDispatcher {
 public:
  ~DisplayObject() override;

  // Position of the origin in the parent's pixels; setting takes effect at
  // once (stored to the twip, as the movie stores positions).
  [[nodiscard]] Number x() const { return node_.matrix.tx; }
  [[nodiscard]] Number y() const { return node_.matrix.ty; }
  void setX(Number value);
  void setY(Number value);
  [[nodiscard]] Number alpha() const { return node_.colorTransform.aMul; }
  [[nodiscard]] bool visible() const { return node_.visible; }

  // The instance name ("llave3"); objects placed without one are named
  // "instanceN".
  [[nodiscard]] const std::string& name() const { return node_.name.str(); }
  void setName(std::string name) { node_.name = SharedString(std::move(name)); }

  [[nodiscard]] Ref<DisplayObjectContainer> parent() const;
  // The movie's main timeline for anything on the stage; off the stage, the
  // top of the object's own tree.
  [[nodiscard]] Ref<DisplayObject> root() const;
  // The stage, or null when the object is not on the display list.
  [[nodiscard]] Ref<Stage> stage() const;
  [[nodiscard]] Ref<LoaderInfo> loaderInfo() const;

  [[nodiscard]] std::string describe() const override;

  // What the object is, for the player's walks.
  [[nodiscard]] DisplayKind kind() const { return kind_; }
  // Sprites, clips and the stage.
  [[nodiscard]] bool isContainer() const {
    return kind_ == DisplayKind::Container || kind_ == DisplayKind::Clip;
  }

 protected:
  explicit DisplayObject(DisplayKind kind) : kind_(kind) {}
  [[nodiscard]] std::vector<std::shared_ptr<EventDispatcher>> propagationPath() const override;
  void listenerAdded(std::string_view type) override;
  void reportCaught(const std::exception& error) const override;

 private:
  friend DisplayNode& internal::node(DisplayObject& object);
  friend const DisplayNode& internal::node(const DisplayObject& object);
  DisplayNode node_;
  DisplayKind kind_;
};

// Objects that take pointer events as targets.
class InteractiveObject : public DisplayObject {
 public:
  [[nodiscard]] bool mouseEnabled() const { return mouseEnabled_; }
  void setMouseEnabled(bool enabled) { mouseEnabled_ = enabled; }

 protected:
  explicit InteractiveObject(DisplayKind kind) : DisplayObject(kind) {}

 private:
  bool mouseEnabled_ = true;
};

}  // namespace player
