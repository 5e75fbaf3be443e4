// The player as the shell and the headless driver see it: load a movie,
// tick it, feed it the pointer, take what to draw.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "player/draw_list.h"
#include "swf/types.h"

namespace player {

class ClassRegistry;
class MovieClip;

// What the outside world does for the player.
class Host {
 public:
  virtual ~Host() = default;
  // An event sound starts (once, to its end). `name` is the sound's library
  // name from the movie's ExportAssets, or "" when it has none.
  virtual void soundStarted(const swf::DefineSound& sound, const std::string& name) = 0;
  // A tap on a link of an HTML text field.
  virtual void openLink(const std::string& url, const std::string& target) = 0;
  // A script or handler ended by the player's error (a null reference).
  // The player itself prints nothing: the host writes it where it should go
  // (the shell and the headless driver: stderr).
  virtual void scriptError(const std::string& message) = 0;
  // Something the movie asks that the player does not do (a limit met, a
  // font missing, an unknown version), told once; the movie plays on.
  // Hosts that keep no separate log take it as an error.
  virtual void movieWarning(const std::string& message) { scriptError(message); }
  // A fault of ours, not the game's: a script, listener or constructor ended
  // by an exception that is not the platform's error (an index out of range
  // in our C++, say). The movie plays on. Hosts that keep no separate log
  // take it as an error, marked as ours.
  virtual void playerFault(const std::string& message) {
    scriptError("fault of the player, not of the game: " + message);
  }
};

// Told of each frame script just before it runs: its clip and the frame,
// counted from 1. For tools and tests that watch the game.
using FrameScriptWatcher = std::function<void(const MovieClip& clip, int frame)>;

class Player {
 public:
  // `fileLength` is the movie file's length in bytes: the movie is held
  // whole, so bytesLoaded == bytesTotal == fileLength. `randomSeed` seeds
  // the player's Math.random (afresh from the system when there is none).
  Player(swf::Movie movie, std::uint32_t fileLength, const ClassRegistry& classes, Host& host,
         std::optional<std::uint64_t> randomSeed = std::nullopt);
  ~Player();
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  // One frame tick of the movie's clock; the first call shows frame 1. The
  // work inside a tick follows the phases of player/tick_phases.h.
  void tick();
  [[nodiscard]] std::uint64_t tickCount() const;

  // Pointer at stage pixels.
  void pointerMove(double x, double y);
  void pointerDown(double x, double y);
  void pointerUp(double x, double y);
  // The text the user selected in a field, "" when none.
  [[nodiscard]] std::string selectedText() const;
  // Whether the pointer is over a field whose text can be selected (a
  // shell shows a text cursor there).
  [[nodiscard]] bool pointerOverSelectableText() const;

  void watchFrameScripts(FrameScriptWatcher watcher);

  [[nodiscard]] DrawList drawList() const;
  [[nodiscard]] MovieClip& root();
  [[nodiscard]] const swf::Movie& movie() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace player
