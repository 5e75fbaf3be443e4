// Small movies built directly from the file format's types, and a host that
// records what the player tells it, for the player's tests.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "player/class_registry.h"
#include "player/player.h"
#include "swf/types.h"

namespace player::testing {

struct RecordingHost : Host {
  void soundStarted(const swf::DefineSound& sound, const std::string& name) override {
    sounds.emplace_back(sound.id, name);
  }
  void openLink(const std::string& url, const std::string& target) override {
    links.emplace_back(url, target);
  }
  void scriptError(const std::string& message) override { errors.push_back(message); }
  void movieWarning(const std::string& message) override { warnings.push_back(message); }
  void playerFault(const std::string& message) override { faults.push_back(message); }

  std::vector<std::pair<std::uint16_t, std::string>> sounds;
  std::vector<std::pair<std::string, std::string>> links;
  std::vector<std::string> errors;
  std::vector<std::string> faults;
  std::vector<std::string> warnings;
};

using Frame = std::vector<swf::TagBody>;

swf::Matrix translate(double x, double y);
// A filled rectangle, in the shape's own pixels.
swf::DefineShape rectangle(std::uint16_t id, double x0, double y0, double x1, double y1,
                           swf::Rgba color = {0, 0, 0, 255});
swf::PlaceObject place(std::uint16_t depth, std::uint16_t id, const std::string& name = "",
                       double x = 0, double y = 0);
swf::PlaceObject moveTo(std::uint16_t depth, double x, double y);
swf::RemoveObject removeAt(std::uint16_t depth);
// The placement with a colour transform of that alpha (in 256ths).
swf::PlaceObject withAlpha(swf::PlaceObject p, std::int16_t alpha256);
// The placement as a mask over the depths above it up to `clipDepth`.
swf::PlaceObject asMask(swf::PlaceObject p, std::uint16_t clipDepth);
swf::DefineSprite sprite(std::uint16_t id, const std::vector<Frame>& frames);
swf::SymbolClass bind(const std::vector<std::pair<std::uint16_t, std::string>>& entries);
// A button with one rectangle as up, over and down pictures (each a shape of
// its own id) and `hit` as the hit area.
swf::DefineButton2 button(std::uint16_t id, std::uint16_t upShape, std::uint16_t overShape,
                          std::uint16_t downShape, std::uint16_t hitShape);

// The draw list in words: "shape1 mask( shape3 | shape4 ) text".
std::string describe(const DrawList& list);

// A font of blank glyphs for `codes`, each half an em wide, with an ascent
// of 0.78 em and a descent of 0.19 em.
swf::DefineFont3 evenFont(std::uint16_t id, std::u32string codes);

// A 320 x 480 movie at 24 frames a second: the definitions first (in frame
// 1), then the root frames.
swf::Movie movie(const std::vector<swf::TagBody>& definitions, const std::vector<Frame>& frames);

// A player for the movie, with its own host and the given classes.
struct TestPlayer {
  explicit TestPlayer(swf::Movie m, ClassRegistry classes = ClassRegistry{},
                      std::uint32_t fileLength = 1000);
  RecordingHost host;
  ClassRegistry registry;
  std::unique_ptr<Player> player;
  void ticks(int n) const {
    for (int i = 0; i < n; ++i) {
      player->tick();
    }
  }
};

}  // namespace player::testing
