// The lid `S_52`, a metal plate over the pins that fades to let them show, and the end
// sign `S_54`, a grey panel with one verdict a frame.
#include <array>

#include "assets/builder/pose.h"
#include "assets/movie/game_screen_parts.h"
#include "assets/movie/ids.h"

namespace movie::game_screen {

namespace {

using builder::Pose;
using builder::ShapeBuilder;

// The plate's opacity on each of the lid's 70 frames, in 256ths: it fades over frames
// 2 to 10, holds, and comes back over frames 61 to 70.
int lidAlpha(int frame) {
  constexpr std::array<int, 10> kFading = {256, 236, 216, 196, 176, 157, 137, 117, 97, 77};
  constexpr std::array<int, 10> kRising = {95, 113, 131, 149, 167, 184, 202, 220, 238, 256};
  if (frame <= 10) {
    return kFading.at(static_cast<unsigned>(frame - 1));
  }
  if (frame <= 60) {
    return kFading.back();
  }
  return kRising.at(static_cast<unsigned>(frame - 61));
}

// Polished steel lit from above the top left corner: the gradient's centre lies off the
// plate, so the plate shades from near white to dark grey without a hot spot.
swf::FillStyle plateGradient() {
  swf::FillStyle fill;
  fill.type = swf::FillType::RadialGradient;
  fill.gradient.records = {{0, {0xff, 0xff, 0xff, 255}},
                           {40, {0xe4, 0xe4, 0xe4, 255}},
                           {120, {0xb6, 0xb6, 0xb6, 255}},
                           {200, {0x84, 0x84, 0x84, 255}},
                           {255, {0x00, 0x00, 0x00, 255}}};
  // The gradient's square spans 32768 twips; 819.2 twips make a pixel of radius.
  fill.matrix =
      builder::toMatrix(Pose{.x = -70, .y = -140, .scaleX = 220 / 819.2, .scaleY = 220 / 819.2});
  return fill;
}

}  // namespace

void addLid(MovieBuilder& movie) {
  movie.define(ShapeBuilder()
                   .fill(plateGradient())
                   .line(1, {0xd1, 0xcc, 0xc6, 255})
                   .polygon({{-51.75, -110},
                             {45.75, -110},
                             {45.75, -61.5},
                             {51.75, -61.5},
                             {51.75, -9},
                             {45.75, -9},
                             {45.75, 0},
                             {-51.75, 0}})
                   .build(kLidPlateShape));
  movie.defineSprite(kLidPlate, 1).place(1, 1, kLidPlateShape);

  builder::Timeline& lid = movie.defineSprite(ids::kLid, 70);
  builder::Placed& plate = lid.place(1, 1, kLidPlate);
  for (int f = 2; f <= lid.frameCount(); ++f) {
    if (lidAlpha(f) != lidAlpha(f - 1)) {
      plate.jumpTo(f, Pose{}.withAlpha(lidAlpha(f) / 256.0));
    }
  }
}

void addEndSign(MovieBuilder& movie) {
  movie.define(
      ShapeBuilder().fill({0x99, 0x99, 0x99, 255}).rect(-160, -371, 320, 480.05).build(kSignPanel));
  struct Message {
    std::uint16_t id;
    double x, y;
  };
  constexpr std::array<Message, 4> kMessages = {{{ids::kEndMessage1, -106, -281.3},
                                                 {ids::kEndMessage2, -96, -262.3},
                                                 {ids::kEndMessage3, -96, -262.3},
                                                 {ids::kEndMessage4, -98, -262.3}}};
  builder::Timeline& sign = movie.defineSprite(ids::kEndSign, 4);
  sign.place(1, 1, kSignPanel);
  for (int f = 1; f <= 4; ++f) {
    const Message& m = kMessages.at(static_cast<unsigned>(f - 1));
    sign.place(f, 2, m.id, Pose::at(m.x, m.y));
  }
}

}  // namespace movie::game_screen
