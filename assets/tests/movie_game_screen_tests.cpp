// Root frame 301 and the key as they are seen: what each object is (its
// character) and, for those the game reaches, its instance name, where it
// stands and at which scale, bottom to top. Depths are the builder's own
// affair; only their order shows. Where the game keeps a place of its own
// (the key at rest, LIMAR in the button row, the pins at code 1), the movie
// must agree with it.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "assets/movie/game_screen_parts.h"
#include "assets/movie/ids.h"
#include "assets/tests/movie_replay.h"
#include "vortamel_fla/screen_places.h"

namespace movie_test {
namespace {

namespace gs = movie::game_screen;
namespace ids = movie::ids;
using vortamel_fla::kKeyAtRest;
using vortamel_fla::kLimarInRow;
using vortamel_fla::kPinTipY;
using vortamel_fla::kPinX;

// Written out, not taken from the builder, so that a wrong constant there shows:
// the key art (cutting machine, key, pins) at 28072/65536 across and 33953/65536
// down, the game's buttons at 63898/65536, their 80 x 40 faces 78 x 39 px.
constexpr double kKeyArtX = 0.4283447265625, kKeyArtY = 0.5180816650390625;
constexpr double kButton = 0.975006103515625;

struct Seen {
  std::uint16_t id;
  std::string name;
  double x, y, sx, sy;
};

const std::vector<Seen>& gameScreen() {
  static const std::vector<Seen> seen = {
      {ids::kGameBackground, "", 0, 0, 1, 1},
      {ids::kButtonRight, "boton_der", 201.35, 545.45, kButton, kButton},
      {ids::kButtonOpen, "boton_abrir", 120, 457, kButton, kButton},
      {ids::kButtonFile, "boton_limar", kLimarInRow.x, kLimarInRow.y, kButton, kButton},
      {ids::kButtonAnotherKey, "boton_otra", 40, 457, kButton, kButton},
      {ids::kButtonCut, "boton_recortar", 150.05, 576.5, kButton, kButton},
      {ids::kButtonLeft, "boton_izq", 106, 545.45, kButton, kButton},
      {ids::kTitlePlate, "", 130, 92, 0.46355, 0.05377},
      {ids::kLabelOpened, "", 2.95, 12, 1, 1},
      {ids::kLabelKeysUsed, "", 2.95, 40.7, 1, 1},
      {ids::kLabelAttempts, "", 217.95, 11.7, 1, 1},
      {ids::kCounterAttempts, "caja_intentos", 223.95, 39.7, 1, 1},
      {ids::kCounterKeysUsed, "caja_usadas", 170.95, 40.4, 1, 1},
      {ids::kCounterOpened, "caja_abiertos", 170.95, 11.15, 1, 1},
      {ids::kTitleTextGame, "", 132, 94.05, 1, 1},
      {ids::kCuttingMachine, "cortadora", 114.45, 405.5, kKeyArtX, kKeyArtY},
      {gs::kLock, "", 50, 217.8, 1, 1},
      {ids::kKey, "llave", kKeyAtRest.x, kKeyAtRest.y, kKeyArtX, kKeyArtY},
      {gs::kPin, "cierre1", kPinX[0], kPinTipY[0], kKeyArtX, kKeyArtY},
      {gs::kPin, "cierre2", kPinX[1], kPinTipY[0], kKeyArtX, kKeyArtY},
      {gs::kPin, "cierre3", kPinX[2], kPinTipY[0], kKeyArtX, kKeyArtY},
      {gs::kPin, "cierre4", kPinX[3], kPinTipY[0], kKeyArtX, kKeyArtY},
      {gs::kPin, "cierre5", kPinX[4], kPinTipY[0], kKeyArtX, kKeyArtY},
      {ids::kLid, "tapa", 50.75, 190, 1, 1},
      {ids::kEndSign, "letrero", 506, 431.25, 1, 1},
      {ids::kButtonRestart, "boton_reiniciar", 280, 457, kButton, kButton},
      {gs::kSideCurtain, "", 320, 0, 1, 1},
      {gs::kSideCurtain, "", -400, 0, 1, 1},
  };
  return seen;
}

// The display list, bottom to top, against what should be seen there.
void expectSeen(const DisplayList& list, const std::vector<Seen>& expected, const char* where) {
  ASSERT_EQ(list.size(), expected.size()) << where;
  auto shown = list.begin();
  for (const Seen& e : expected) {
    const Shown& s = (shown++)->second;
    const std::string what =
        std::string(where) + ", " + (e.name.empty() ? "character " + std::to_string(e.id) : e.name);
    EXPECT_EQ(s.id, e.id) << what;
    EXPECT_EQ(s.name, e.name) << what;
    EXPECT_NEAR(s.x(), e.x, 0.025 + 1e-9) << what;
    EXPECT_NEAR(s.y(), e.y, 0.025 + 1e-9) << what;
    // Scales are stored in 65536ths.
    EXPECT_NEAR(s.scaleX(), e.sx, 0.5 / 65536) << what;
    EXPECT_NEAR(s.scaleY(), e.sy, 0.5 / 65536) << what;
    EXPECT_FALSE(s.matrix.rotate) << what << " is not turned";
    EXPECT_EQ(s.alpha(), 1.0) << what;
  }
}

TEST(GameScreen, EveryObjectBottomToTop) {
  expectSeen(builtMovie().frame(301), gameScreen(), "root frame 301");
}

const Shown& named(const DisplayList& list, const std::string& name) {
  for (const auto& [depth, shown] : list) {
    if (shown.name == name) {
      return shown;
    }
  }
  throw std::runtime_error("nothing named " + name);
}

TEST(GameScreen, PinsShareOneCharacterAndCurtainsCoverTheSides) {
  const DisplayList& list = builtMovie().frame(301);
  for (const char* pin : {"cierre2", "cierre3", "cierre4", "cierre5"}) {
    EXPECT_EQ(named(list, pin).id, named(list, "cierre1").id) << pin;
  }
  // The two topmost objects are one white strip each side of the stage.
  const Shown& right = std::prev(list.end(), 2)->second;
  const Shown& left = std::prev(list.end())->second;
  ASSERT_EQ(left.id, right.id);
  const swf::Rect r = builtMovie().shape(left.id).bounds;
  EXPECT_LE(right.x() + r.xMin / 20.0, 320);
  EXPECT_LE(right.y() + r.yMin / 20.0, 0);
  EXPECT_GE(right.y() + r.yMax / 20.0, 480);
  EXPECT_GE(left.x() + r.xMax / 20.0, 0);
  EXPECT_LE(left.y() + r.yMin / 20.0, 0);
  EXPECT_GE(left.y() + r.yMax / 20.0, 480);
}

TEST(GameScreen, TitlePlateCoversItsBox) {
  const DisplayList& list = builtMovie().frame(301);
  const auto plate = std::find_if(list.begin(), list.end(), [](const auto& entry) {
    return entry.second.id == ids::kTitlePlate;
  });
  ASSERT_NE(plate, list.end());
  const Shown& p = plate->second;
  const swf::Rect r = builtMovie().shape(p.id).bounds;
  EXPECT_NEAR(p.x() + r.xMin / 20.0 * p.scaleX(), 130, 0.03);
  EXPECT_NEAR(p.x() + r.xMax / 20.0 * p.scaleX(), 295.95, 0.03);
  EXPECT_NEAR(p.y() + r.yMin / 20.0 * p.scaleY(), 92, 0.03);
  EXPECT_NEAR(p.y() + r.yMax / 20.0 * p.scaleY(), 117, 0.03);
}

TEST(Key, NeckBowAndSegmentsByName) {
  const std::vector<Seen> key = {
      {gs::kKeyNeck, "", 0, 0, 1, 1},
      {ids::kBow, "llavemango", 99.1, 0, 1, 1},
      {ids::kSegment5, "llave5", -142.95, -57.5, 1, 1},
      {ids::kSegment4, "llave4", -95.5, -57.5, 1, 1},
      {ids::kSegment3, "llave3", -64, -57.5, 1, 1},
      {ids::kSegment2, "llave2", -33.5, -57.5, 1, 1},
      {ids::kSegment1, "llave1", -0.5, -57.5, 1, 1},
  };
  const auto frames = replay(builtMovie().sprite(ids::kKey).tags);
  ASSERT_EQ(frames.size(), 1u);
  expectSeen(frames[0], key, "the key");
}

TEST(Clips, FramesTheGameDrives) {
  // The cutting machine's bar shows on frames 2 to 12 only.
  const auto machine = replay(builtMovie().sprite(ids::kCuttingMachine).tags);
  ASSERT_EQ(machine.size(), 12u);
  EXPECT_FALSE(machine[0].contains(3));
  for (std::size_t f = 1; f < 12; ++f) {
    EXPECT_TRUE(machine[f].contains(3)) << "frame " << f + 1;
  }
  // The lid's plate fades and comes back.
  const auto lid = replay(builtMovie().sprite(ids::kLid).tags);
  ASSERT_EQ(lid.size(), 70u);
  const struct {
    int frame;
    double alpha;
  } lidAlphas[] = {{1, 1.0},         {2, 236 / 256.0},  {10, 77 / 256.0}, {60, 77 / 256.0},
                   {61, 95 / 256.0}, {69, 238 / 256.0}, {70, 1.0}};
  for (const auto& c : lidAlphas) {
    EXPECT_EQ(lid[static_cast<std::size_t>(c.frame - 1)].at(1).alpha(), c.alpha) << c.frame;
  }
  // The end sign: one message a frame.
  const auto sign = replay(builtMovie().sprite(ids::kEndSign).tags);
  ASSERT_EQ(sign.size(), 4u);
  const std::uint16_t messages[] = {161, 162, 163, 164};
  for (std::size_t f = 0; f < 4; ++f) {
    EXPECT_EQ(sign[f].at(2).id, messages[f]) << f + 1;
  }
}

}  // namespace
}  // namespace movie_test
