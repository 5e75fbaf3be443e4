// Root frame 301 and the key, as the game's code reaches them: ids, depths,
// instance names, places and scales of every object that the classes name.
#include <gtest/gtest.h>

#include "assets/tests/movie_replay.h"

namespace movie_test {
namespace {

constexpr double kKeyArtX = 28072.0 / 65536, kKeyArtY = 33953.0 / 65536;
constexpr double kButton = 63898.0 / 65536;

struct Placement {
  std::uint16_t depth;
  std::uint16_t id;  // 0 where any character will do
  const char* name;
  double x, y, sx, sy;
};

const Placement kGameScreen[] = {
    {1, 57, "", 0, 0, 1, 1},
    {2, 73, "boton_der", 201.35, 545.45, kButton, kButton},
    {5, 77, "boton_abrir", 120, 457, kButton, kButton},
    {8, 81, "boton_limar", 200, 457, kButton, kButton},
    {11, 85, "boton_otra", 40, 457, kButton, kButton},
    {14, 89, "boton_recortar", 150.05, 576.5, kButton, kButton},
    {17, 93, "boton_izq", 106, 545.45, kButton, kButton},
    {21, 94, "", 2.95, 12, 1, 1},
    {22, 95, "", 2.95, 40.7, 1, 1},
    {23, 96, "", 217.95, 11.7, 1, 1},
    {24, 97, "caja_intentos", 223.95, 39.7, 1, 1},
    {25, 98, "caja_usadas", 170.95, 40.4, 1, 1},
    {26, 99, "caja_abiertos", 170.95, 11.15, 1, 1},
    {27, 100, "", 132, 94.05, 1, 1},
    {29, 108, "cortadora", 114.45, 405.5, kKeyArtX, kKeyArtY},
    {34, 0, "", 50, 217.8, 1, 1},
    {39, 154, "llave", 226, 217, kKeyArtX, kKeyArtY},
    {52, 0, "cierre1", 39, 135, kKeyArtX, kKeyArtY},
    {54, 0, "cierre2", 53, 135, kKeyArtX, kKeyArtY},
    {56, 0, "cierre3", 66, 135, kKeyArtX, kKeyArtY},
    {58, 0, "cierre4", 79, 135, kKeyArtX, kKeyArtY},
    {60, 0, "cierre5", 93, 135, kKeyArtX, kKeyArtY},
    {62, 159, "tapa", 50.75, 190, 1, 1},
    {64, 165, "letrero", 506, 431.25, 1, 1},
    {67, 169, "boton_reiniciar", 280, 457, kButton, kButton},
    {70, 0, "", 320, 0, 1, 1},
    {72, 0, "", -400, 0, 1, 1},
};

void checkPlacement(const DisplayList& list, const Placement& p, const char* where) {
  ASSERT_TRUE(list.contains(p.depth)) << where << ": nothing at depth " << p.depth;
  const Shown& s = list.at(p.depth);
  if (p.id != 0) {
    EXPECT_EQ(s.id, p.id) << where << ", depth " << p.depth;
  }
  EXPECT_EQ(s.name, p.name) << where << ", depth " << p.depth;
  EXPECT_NEAR(s.x(), p.x, 0.025 + 1e-9) << where << ", depth " << p.depth;
  EXPECT_NEAR(s.y(), p.y, 0.025 + 1e-9) << where << ", depth " << p.depth;
  EXPECT_NEAR(s.scaleX(), p.sx, 1e-9) << where << ", depth " << p.depth;
  EXPECT_NEAR(s.scaleY(), p.sy, 1e-9) << where << ", depth " << p.depth;
  EXPECT_FALSE(s.matrix.rotate) << where << ", depth " << p.depth << " is not turned";
  EXPECT_EQ(s.alpha(), 1.0) << where << ", depth " << p.depth;
}

TEST(GameScreen, EveryObjectTheGameNames) {
  const DisplayList& list = builtMovie().frame(301);
  for (const Placement& p : kGameScreen) {
    checkPlacement(list, p, "root frame 301");
  }
}

TEST(GameScreen, PinsShareOneCharacterAndCurtainsCoverTheSides) {
  const DisplayList& list = builtMovie().frame(301);
  for (std::uint16_t depth : std::initializer_list<std::uint16_t>{54, 56, 58, 60}) {
    EXPECT_EQ(list.at(depth).id, list.at(52).id);
  }
  EXPECT_EQ(list.at(70).id, list.at(72).id);
}

TEST(GameScreen, TitlePlateCoversItsBox) {
  const Shown& plate = builtMovie().frame(301).at(20);
  const swf::Rect r = builtMovie().shape(plate.id).bounds;
  EXPECT_NEAR(plate.x() + r.xMin / 20.0 * plate.scaleX(), 130, 0.03);
  EXPECT_NEAR(plate.x() + r.xMax / 20.0 * plate.scaleX(), 295.95, 0.03);
  EXPECT_NEAR(plate.y() + r.yMin / 20.0 * plate.scaleY(), 92, 0.03);
  EXPECT_NEAR(plate.y() + r.yMax / 20.0 * plate.scaleY(), 117, 0.03);
}

TEST(Key, BowAndSegmentsByName) {
  const Placement children[] = {
      {2, 123, "llavemango", 99.1, 0, 1, 1},   {4, 129, "llave5", -142.95, -57.5, 1, 1},
      {6, 135, "llave4", -95.5, -57.5, 1, 1},  {8, 141, "llave3", -64, -57.5, 1, 1},
      {10, 147, "llave2", -33.5, -57.5, 1, 1}, {12, 153, "llave1", -0.5, -57.5, 1, 1},
  };
  const auto frames = replay(builtMovie().sprite(154).tags);
  ASSERT_EQ(frames.size(), 1u);
  for (const Placement& p : children) {
    checkPlacement(frames[0], p, "the key");
  }
  EXPECT_TRUE(frames[0].contains(1)) << "the neck below the bow";
}

TEST(Clips, FramesTheGameDrives) {
  // The cutting machine's bar shows on frames 2 to 12 only.
  const auto machine = replay(builtMovie().sprite(108).tags);
  ASSERT_EQ(machine.size(), 12u);
  EXPECT_FALSE(machine[0].contains(3));
  for (std::size_t f = 1; f < 12; ++f) {
    EXPECT_TRUE(machine[f].contains(3)) << "frame " << f + 1;
  }
  // The lid's plate fades and comes back.
  const auto lid = replay(builtMovie().sprite(159).tags);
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
  const auto sign = replay(builtMovie().sprite(165).tags);
  ASSERT_EQ(sign.size(), 4u);
  const std::uint16_t messages[] = {161, 162, 163, 164};
  for (std::size_t f = 0; f < 4; ++f) {
    EXPECT_EQ(sign[f].at(2).id, messages[f]) << f + 1;
  }
}

}  // namespace
}  // namespace movie_test
