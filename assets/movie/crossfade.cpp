// Frames 270 ("transicion") to 300: the intro fades out while the game
// background fades in above it.
#include "assets/builder/pictures.h"
#include "assets/movie/ids.h"
#include "assets/movie/intro.h"
#include "assets/movie/movie_parts.h"

namespace movie {

namespace {

constexpr std::uint16_t kBackgroundDepth = 53;
constexpr double kFirstAlpha = 1.0 / 32;  // the background's alpha on frame 270

builder::Picture plainBackground(std::uint16_t id, int width, int height) {
  // Grey bands from the top, as the game background has them.
  const auto size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  std::vector<std::uint8_t> rgb(size * 3);
  for (int y = 0; y < height; ++y) {
    const auto grey = static_cast<std::uint8_t>(y < height / 3       ? 150
                                                : y < height * 2 / 3 ? 110
                                                                     : 170);
    for (int x = 0; x < width; ++x) {
      const auto i = static_cast<std::size_t>(y * width + x) * 3;
      rgb[i] = rgb[i + 1] = rgb[i + 2] = grey;
    }
  }
  return builder::encodePicture(id, width, height, rgb);
}

}  // namespace

void addCrossfade(MovieBuilder& movie) {
  const builder::Picture background = intro::artPicture(
      movie, ids::kGameBackgroundPicture, "game_background", false, 916, 1371, plainBackground);
  movie.define(background.tag);
  movie.define(builder::pictureShape(ids::kGameBackground, background, 0, 0, 320, 480));

  builder::Timeline& root = movie.root();
  root.label(ids::kFadeStart, "transicion");
  root.place(ids::kFadeStart, kBackgroundDepth, ids::kGameBackground,
             builder::Pose{}.withAlpha(kFirstAlpha))
      .fadeTo(ids::kTitleFrame, 1)
      .removeAt(ids::kGameFrame);
}

}  // namespace movie
