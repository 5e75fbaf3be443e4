// Root frame 1: the cog turning at the bottom right while the movie loads.
#include "assets/builder/pictures.h"
#include "assets/movie/ids.h"
#include "assets/movie/intro.h"
#include "assets/movie/movie_parts.h"

namespace movie {

namespace {

constexpr std::uint16_t kCogShape = 2;
constexpr std::uint16_t kLoadingSpinner = 3;
constexpr int kCogSize = 64;     // pixels, drawn 1:1
constexpr int kTurnFrames = 25;  // frame 25 is a whole turn, the same as frame 1
constexpr double kStepDegrees = 15;

}  // namespace

void addLoading(MovieBuilder& movie) {
  const builder::Picture cog =
      intro::artPicture(movie, ids::kCogPicture, "cog", true, kCogSize, kCogSize);
  movie.define(cog.tag);
  movie.define(
      builder::pictureShape(kCogShape, cog, -kCogSize / 2.0, -kCogSize / 2.0, kCogSize, kCogSize));

  builder::Timeline& spinner = movie.defineSprite(kLoadingSpinner, kTurnFrames);
  builder::Placed& wheel = spinner.place(1, 1, kCogShape);
  for (int f = 2; f <= kTurnFrames; ++f) {
    wheel.jumpTo(f, builder::Pose{}.rotated((f - 1) * kStepDegrees));
  }

  movie.root().place(1, 1, kLoadingSpinner, builder::Pose::at(282.95, 440.95)).removeAt(2);
}

}  // namespace movie
