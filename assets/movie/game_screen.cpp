// Root frame 301, the game screen: every object depth by depth, bottom to top. The
// objects themselves are made by the game_screen_*.cpp files.
#include <string>

#include "assets/builder/pose.h"
#include "assets/movie/game_screen_parts.h"
#include "assets/movie/ids.h"
#include "assets/movie/movie_parts.h"

namespace movie {

namespace game_screen {

swf::FillStyle pictureFill(std::uint16_t bitmap, double u0, double v0, double stretchX) {
  // A bitmap fill maps picture pixels to twips: 20 twips a pixel at 1:1.
  swf::FillStyle fill;
  fill.type = swf::FillType::ClippedBitmap;
  fill.bitmapId = bitmap;
  fill.matrix = builder::toMatrix(
      builder::Pose{.x = -u0 * stretchX, .y = -v0, .scaleX = 20 * stretchX, .scaleY = 20});
  return fill;
}

builder::ShapeBuilder& traceOutline(builder::ShapeBuilder& shape,
                                    const std::vector<lock_drawing::RoundedCorner>& corners,
                                    double dx, double dy) {
  shape.moveTo(corners.back().to.x + dx, corners.back().to.y + dy);
  for (const lock_drawing::RoundedCorner& c : corners) {
    shape.lineTo(c.from.x + dx, c.from.y + dy);
    shape.curveTo(c.corner.x + dx, c.corner.y + dy, c.to.x + dx, c.to.y + dy);
  }
  return shape.close();
}

}  // namespace game_screen

namespace {

using builder::Pose;
using builder::ShapeBuilder;
namespace gs = game_screen;

constexpr swf::Rgba kWhite{255, 255, 255, 255};

// The title's white plate, drawn large and placed squeezed to 165.95 x 25, as the title
// screen places it too.
void addTitlePlate(MovieBuilder& movie) {
  movie.define(ShapeBuilder().fill(kWhite).rect(0, 0, 358, 464.95).build(ids::kTitlePlate));
}

// The white strips beyond the stage's sides, over everything.
void addSideCurtain(MovieBuilder& movie) {
  movie.define(ShapeBuilder().fill(kWhite).rect(0, 0, 400, 480).build(gs::kSideCurtain));
}

}  // namespace

void addGameScreen(MovieBuilder& movie) {
  addTitlePlate(movie);
  addSideCurtain(movie);
  gs::addLockDrawing(movie);
  gs::addLock(movie);
  gs::addKey(movie);
  gs::addMachine(movie);
  gs::addLid(movie);
  gs::addEndSign(movie);

  const int f = ids::kGameFrame;
  const Pose keyArt = Pose{}.scaled(ids::kKeyArtScaleX, ids::kKeyArtScaleY);
  const Pose button = Pose{}.scaled(ids::kGameButtonScale);
  builder::Timeline& root = movie.root();
  root.place(f, 1, ids::kGameBackground);
  root.place(f, 2, ids::kButtonRight, button.moved(201.35, 545.45)).named("boton_der");
  root.place(f, 5, ids::kButtonOpen, button.moved(120, 457)).named("boton_abrir");
  root.place(f, 8, ids::kButtonFile, button.moved(200, 457)).named("boton_limar");
  root.place(f, 11, ids::kButtonAnotherKey, button.moved(40, 457)).named("boton_otra");
  root.place(f, 14, ids::kButtonCut, button.moved(150.05, 576.5)).named("boton_recortar");
  root.place(f, 17, ids::kButtonLeft, button.moved(106, 545.45)).named("boton_izq");
  root.place(f, 20, ids::kTitlePlate, Pose::at(130, 92).scaled(0.46355, 0.05377));
  root.place(f, 21, ids::kLabelOpened, Pose::at(2.95, 12));
  root.place(f, 22, ids::kLabelKeysUsed, Pose::at(2.95, 40.7));
  root.place(f, 23, ids::kLabelAttempts, Pose::at(217.95, 11.7));
  root.place(f, 24, ids::kCounterAttempts, Pose::at(223.95, 39.7)).named("caja_intentos");
  root.place(f, 25, ids::kCounterKeysUsed, Pose::at(170.95, 40.4)).named("caja_usadas");
  root.place(f, 26, ids::kCounterOpened, Pose::at(170.95, 11.15)).named("caja_abiertos");
  root.place(f, 27, ids::kTitleTextGame, Pose::at(132, 94.05));
  // Depths 28 and 33 held pieces of pictures that show nothing on the stage: left out.
  root.place(f, 29, ids::kCuttingMachine, keyArt.moved(114.45, 405.5)).named("cortadora");
  root.place(f, 34, gs::kLock, Pose::at(50, 217.8));
  root.place(f, 39, ids::kKey, keyArt.moved(226, 217)).named("llave");
  for (int i = 0; i < 5; ++i) {
    root.place(f, static_cast<std::uint16_t>(52 + 2 * i), gs::kPin,
               keyArt.moved(lock_drawing::kPinStageX.at(static_cast<unsigned>(i)),
                            lock_drawing::kPinTipStageY))
        .named("cierre" + std::to_string(i + 1));
  }
  root.place(f, 62, ids::kLid, Pose::at(50.75, 190)).named("tapa");
  root.place(f, 64, ids::kEndSign, Pose::at(506, 431.25)).named("letrero");
  root.place(f, 67, ids::kButtonRestart, button.moved(280, 457)).named("boton_reiniciar");
  root.place(f, 70, gs::kSideCurtain, Pose::at(320, 0));
  root.place(f, 72, gs::kSideCurtain, Pose::at(-400, 0));
}

}  // namespace movie
