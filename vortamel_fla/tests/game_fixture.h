// A game on the built movie, driven the way a player drives it: ticks of the
// clock and taps at stage pixels. Helpers press the game's buttons where
// they stand and read the key, the lock and the counters.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "player/flash.h"
#include "player/player.h"
#include "vortamel_fla/main_timeline.h"

namespace vortamel_fla::testing {

using Levels = std::array<int, 5>;  // llave1 (next to the bow) to llave5 (the tip)

// Records what the player tells its host.
class RecordingHost : public player::Host {
 public:
  void soundStarted(const swf::DefineSound& sound, const std::string& name) override;
  void openLink(const std::string& url, const std::string& target) override;
  void scriptError(const std::string& message) override;

  std::vector<std::string> sounds;
  std::vector<std::string> errors;
  std::vector<std::string> links;
};

// The built movie, read once for the whole test run.
const swf::Movie& builtMovie();
std::uint32_t builtMovieLength();

class Game {
 public:
  // Seeds the game's Math.random and shows the movie's first frame (tick 0).
  explicit Game(std::uint64_t seed = 1);
  explicit Game(swf::Movie movie, std::uint32_t fileLength, std::uint64_t seed = 1);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  void tick(int count = 1);
  [[nodiscard]] std::uint64_t ticks() const { return ticks_; }
  void move(double x, double y);
  void press(double x, double y);
  void release(double x, double y);
  void tap(double x, double y);
  // A press, a move halfway and a release.
  void drag(double x0, double y0, double x1, double y1);
  // The text selected with the pointer, "" when none.
  [[nodiscard]] std::string selection() const;

  player::MovieClip& root();
  MainTimeline& timeline();
  RecordingHost& host() { return host_; }

  // Every frame script run so far: the class of its clip and the frame.
  struct ScriptRun {
    std::type_index clipClass;
    int frame;
  };
  [[nodiscard]] const std::vector<ScriptRun>& scriptsRun() const { return scriptsRun_; }

  // Ticks until the title screen stops the root (frame 300).
  void toTitle();
  // Title screen, then a click on JUGAR: the game screen with its set-up done.
  void start();

  // A tap on the middle of a button's face, wherever it stands now.
  void tapButton(const player::Ref<player::SimpleButton>& button);
  static std::array<double, 2> faceCentre(const player::SimpleButton& button);

  void limar() { tapButton(timeline().boton_limar); }
  void derecha() { tapButton(timeline().boton_der); }
  void izquierda() { tapButton(timeline().boton_izq); }
  void recortar() { tapButton(timeline().boton_recortar); }
  void abrir() { tapButton(timeline().boton_abrir); }
  void otra() { tapButton(timeline().boton_otra); }
  void reiniciar() { tapButton(timeline().boton_reiniciar); }

  // The key's cut levels, the level each segment needs for the lock shown
  // (segment N meets pin 6 - N), and the lock's code.
  Levels keyLevels();
  Levels neededLevels();
  Levels code();
  int bowFrame();

  // Builds the lock of level `level` as the game's own lock builder does,
  // as entry `abiertos` of the order.
  void showLevel(int level);
  // LIMAR (unless the key is in the cutter already), then every segment cut
  // to `levels` (each at least its current level), left to right.
  void cutTo(const Levels& levels);
  // Cuts the key (taking a fresh one first if its cuts go too deep) and
  // presses ABRIR.
  void openShownLock();

 private:
  RecordingHost host_;
  std::unique_ptr<player::Player> player_;
  std::uint64_t ticks_ = 0;
  std::vector<ScriptRun> scriptsRun_;
};

// Level `level`'s code and the key levels that open it.
Levels levelCode(int level);
Levels openingKey(int level);

std::string describe(const Levels& levels);

// Everything a tap could change: the game state, the key, the cutter, the
// place of every moving object, the counters.
std::string snapshot(Game& game);

}  // namespace vortamel_fla::testing
