/*
 * Test driver for the built movie. The movie file is read and parsed once, and each Game builds
 * its own player on it, with a watcher that logs the class and frame of every frame script run and
 * a host that logs sounds, links and script errors. Pointer gestures turn into player moves,
 * presses and releases, and game-level steps build on them. Helpers read the key's segment levels
 * and the lock code, derive the key that opens the lock shown, and print state for comparisons.
 */
#include "vortamel_fla/tests/game_fixture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "player/class_registry.h"
#include "swf/reader.h"
#include "vortamel_fla/register_classes.h"

namespace vortamel_fla::testing {

// A sound with an empty name is logged as "sound" plus its id, so id 7 gives "sound7".
void RecordingHost::soundStarted(const swf::DefineSound& sound, const std::string& name) {
  sounds.push_back(name.empty() ? "sound" + std::to_string(sound.id) : name);
}
void RecordingHost::openLink(const std::string& url, const std::string& /*target*/) {
  links.push_back(url);
}
void RecordingHost::scriptError(const std::string& message) { errors.push_back(message); }

namespace {

struct MovieFile {
  swf::Movie movie;
  std::uint32_t length = 0;
};

// If reading throws, the static stays uninitialised and the next call tries again.
const MovieFile& movieFile() {
  static const MovieFile file = [] {
    std::ifstream in(VORTAMEL_MOVIE, std::ios::binary);
    if (!in) {
      throw std::runtime_error(std::string("cannot read ") + VORTAMEL_MOVIE);
    }
    const swf::Bytes bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return MovieFile{swf::readMovie(bytes), static_cast<std::uint32_t>(bytes.size())};
  }();
  return file;
}

}  // namespace

const swf::Movie& builtMovie() { return movieFile().movie; }
std::uint32_t builtMovieLength() { return movieFile().length; }

Game::Game(std::uint64_t seed) : Game(builtMovie(), builtMovieLength(), seed) {}

// One tick is played here, before the test gets the game; ticks_ counts only the later ones made
// through tick.
Game::Game(swf::Movie movie, std::uint32_t fileLength, std::uint64_t seed) {
  player_ =
      std::make_unique<player::Player>(std::move(movie), fileLength, gameClasses(), host_, seed);
  player_->watchFrameScripts([this](const player::MovieClip& clip, int frame) {
    scriptsRun_.push_back({typeid(clip), frame});
  });
  player_->tick();
}

Game::~Game() = default;

void Game::tick(int count) {
  for (int i = 0; i < count; ++i) {
    ++ticks_;
    player_->tick();
  }
}

// The midpoint move puts one pointer move between the press and the release.
void Game::drag(double x0, double y0, double x1, double y1) {
  press(x0, y0);
  move((x0 + x1) / 2, (y0 + y1) / 2);
  release(x1, y1);
}

std::string Game::selection() const { return player_->selectedText(); }

void Game::move(double x, double y) { player_->pointerMove(x, y); }
// The pointer moves first, so the press lands on whatever is under that spot.
void Game::press(double x, double y) {
  player_->pointerMove(x, y);
  player_->pointerDown(x, y);
}
void Game::release(double x, double y) {
  player_->pointerMove(x, y);
  player_->pointerUp(x, y);
}
void Game::tap(double x, double y) {
  press(x, y);
  release(x, y);
}

player::MovieClip& Game::root() { return player_->root(); }

MainTimeline& Game::timeline() {
  auto* main = dynamic_cast<MainTimeline*>(&player_->root());
  if (main == nullptr) {
    throw std::logic_error("the root is not the game's main timeline");
  }
  return *main;
}

void Game::toTitle() {
  for (int i = 0; i < 1000 && root().currentFrame() != 300; ++i) {
    tick();
  }
  ASSERT_EQ(root().currentFrame(), 300) << "the title screen never came";
}

void Game::start() {
  toTitle();
  // The tap is aimed at JUGAR, whose click handler steps the timeline one frame, to 301.
  tap(160, 366);
  ASSERT_EQ(root().currentFrame(), 301) << "JUGAR did not lead to the game screen";
}

std::array<double, 2> Game::faceCentre(const player::SimpleButton& button) {
  // The arrows' faces hang above their origin; every other face is centred on it.
  const bool arrow = button.name() == "boton_der" || button.name() == "boton_izq";
  return {button.x(), arrow ? button.y() - 20 * 0.975006103515625 : button.y()};
}

void Game::tapButton(const player::Ref<player::SimpleButton>& button) {
  const auto [x, y] = faceCentre(*button);
  tap(x, y);
}

// Entry 0 is segment llave1, next to the bow; each value is that segment's current frame, its cut
// level.
Levels Game::keyLevels() {
  Levels levels{};
  for (int n = 1; n <= 5; ++n) {
    levels[n - 1] =
        timeline().llave->get("llave" + std::to_string(n)).as<player::MovieClip>()->currentFrame();
  }
  return levels;
}

Levels Game::code() {
  const MainTimeline& m = timeline();
  return {static_cast<int>(m.clave1), static_cast<int>(m.clave2), static_cast<int>(m.clave3),
          static_cast<int>(m.clave4), static_cast<int>(m.clave5)};
}

// abriendo checks segment N against the code of pin 6 - N, so the needed key is the code reversed:
// code 5,1,4,2,3 needs 3,2,4,1,5.
Levels Game::neededLevels() {
  const Levels c = code();
  return {c[4], c[3], c[2], c[1], c[0]};
}

int Game::bowFrame() {
  return timeline().llave->get("llavemango").as<player::MovieClip>()->currentFrame();
}

// Swaps the entry with the wanted id into place abiertos of the order and rebuilds the lock; an id
// not in the order leaves the order unchanged.
void Game::showLevel(int level) {
  MainTimeline& m = timeline();
  player::Array<LevelEntry>& order = *m.shuffleArr;
  const auto place = static_cast<std::size_t>(m.abiertos);
  for (std::size_t i = 0; i < order.length(); ++i) {
    if (order[i].id == static_cast<std::uint32_t>(level)) {
      std::swap(order[i], order[place]);
    }
  }
  m.crearnivel();
}

void Game::cutTo(const Levels& levels) {
  const Levels now = keyLevels();
  // boton_limar sits at y 457 in the row and is parked at y -100.
  if (timeline().boton_limar->y() > 0) {
    limar();  // else the key is in the cutter already
  }
  for (int n = 1; n <= 5; ++n) {
    if (levels[n - 1] == now[n - 1]) {
      continue;
    }
    // Each loop stops after five steps at most; from posicion 0 the first derecha selects segment
    // 1.
    for (int step = 0; step < 5 && timeline().posicion < n; ++step) {
      derecha();
    }
    for (int step = 0; step < 5 && timeline().posicion > n; ++step) {
      izquierda();
    }
    // Cuts only go deeper, one level per recortar, so a target below the current level is never
    // reached here.
    for (int level = now[n - 1]; level < levels[n - 1]; ++level) {
      recortar();
    }
  }
}

void Game::openShownLock() {
  const Levels needed = neededLevels();
  Levels now = keyLevels();
  for (int n = 0; n < 5; ++n) {
    // A segment already cut past its needed level cannot come back, so a fresh uncut key replaces
    // it first.
    if (now[n] > needed[n]) {
      otra();
      now = keyLevels();
      break;
    }
  }
  if (now != needed) {
    cutTo(needed);
  }
  abrir();
}

Levels levelCode(int level) {
  static constexpr std::array<Levels, 5> kCodes{{
      {5, 5, 5, 5, 5},  // level 0
      {1, 1, 1, 1, 1},  // level 1: an uncut key opens it
      {1, 2, 3, 4, 5},  // level 2
      {5, 4, 3, 2, 1},  // level 3
      {5, 1, 4, 2, 3},  // level 4
  }};
  // at() throws out_of_range for a level outside 0 to 4.
  return kCodes.at(static_cast<std::size_t>(level));
}

Levels openingKey(int level) {
  const Levels c = levelCode(level);
  return {c[4], c[3], c[2], c[1], c[0]};
}

// One line of text holding the counters, key, clip frames, moving objects' places and the three
// text boxes.
std::string snapshot(Game& game) {
  MainTimeline& m = game.timeline();
  std::ostringstream out;
  out << "abiertos " << m.abiertos << " intentos " << m.intentos << " usadas " << m.usadas
      << " posicion " << m.posicion << " controlapertura " << m.controlapertura << " key "
      << describe(game.keyLevels()) << " bow " << game.bowFrame() << " cutter "
      << m.cortadora->currentFrame() << (m.cortadora->isPlaying() ? " running" : " still")
      << " lid " << m.tapa->currentFrame() << " sign " << m.letrero->currentFrame();
  const player::DisplayObject* moving[] = {m.llave.get(),          m.boton_limar.get(),
                                           m.boton_recortar.get(), m.boton_der.get(),
                                           m.boton_izq.get(),      m.letrero.get()};
  for (const player::DisplayObject* o : moving) {
    out << " " << o->name() << " " << o->x() << "," << o->y();
  }
  for (const auto& box : {m.caja_abiertos, m.caja_usadas, m.caja_intentos}) {
    out << " " << box->name() << " '" << box->text() << "'";
  }
  return out.str();
}

// Levels 3,2,4,1,5 print as "3,2,4,1,5".
std::string describe(const Levels& levels) {
  std::ostringstream out;
  for (int n = 0; n < 5; ++n) {
    out << (n ? "," : "") << levels[n];
  }
  return out.str();
}

}  // namespace vortamel_fla::testing
