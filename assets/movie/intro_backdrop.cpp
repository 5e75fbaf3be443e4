// The intro page behind the logotype, and the two one-frame clips that
// stand in for it during the cross-fade.
#include "assets/builder/pictures.h"
#include "assets/movie/ids.h"
#include "assets/movie/intro.h"
#include "assets/movie/movie_parts.h"

namespace movie {

namespace {

constexpr std::uint16_t kIntroBackground = 5;
constexpr std::uint16_t kFadingBackdrop = 55;
constexpr std::uint16_t kTitleBackdrop = 58;
// 479.95 px is an odd number of twips: the page starts a whole pixel above
// its origin and ends a twip short of as far below it.
constexpr double kWidth = 320, kHeight = 479.95, kTop = -240;

}  // namespace

void addIntroBackdrop(MovieBuilder& movie) {
  const builder::Picture page =
      intro::artPicture(movie, ids::kIntroPagePicture, "intro_page", false, 1206, 1718);
  movie.define(page.tag);
  movie.define(builder::pictureShape(kIntroBackground, page, -kWidth / 2, kTop, kWidth, kHeight));
  movie.defineSprite(kFadingBackdrop, 1).place(1, 1, kIntroBackground);
  movie.defineSprite(kTitleBackdrop, 1).place(1, 1, kIntroBackground);

  const builder::Pose centre = builder::Pose::at(160, 239.95);
  builder::Timeline& root = movie.root();
  root.place(intro::kFirstFrame, 1, kIntroBackground, centre);
  // Alpha (300 - frame) / 30 from the cross-fade's first frame.
  root.place(ids::kFadeStart, 1, kFadingBackdrop, centre).fadeTo(ids::kTitleFrame, 0);
  root.place(ids::kTitleFrame, 1, kTitleBackdrop, centre.withAlpha(0)).removeAt(ids::kGameFrame);
}

}  // namespace movie
