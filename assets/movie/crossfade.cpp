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

}  // namespace

void addCrossfade(MovieBuilder& movie) {
  const builder::Picture background =
      intro::artPicture(movie, ids::kGameBackgroundPicture, "game_background", false, 916, 1371);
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
