// The tagline clip under the logotype: the words fade in, then a slanted
// band sweeps across them every 49 frames, showing a grey copy through it.
// Its frame-125 script (the class's) sends it back to frame 76.
#include "assets/builder/shape_builder.h"
#include "assets/movie/ids.h"
#include "assets/movie/intro.h"
#include "assets/movie/movie_parts.h"

namespace movie {

namespace {

using builder::Pose;

constexpr std::uint16_t kFrontCopyClip = 49;
constexpr std::uint16_t kMaskShape = 50;
constexpr std::uint16_t kMask = 51;
constexpr std::uint16_t kBackCopyClip = 53;

constexpr int kFrames = 125;
constexpr int kFadeEnd = 74;      // the words reach their full alpha
constexpr int kSweepStart = 100;  // the band's first frame
constexpr double kFullAlpha = 0.99;

constexpr std::uint16_t kWordsDepth = 1, kMaskDepth = 3, kBackDepth = 5;
constexpr std::uint16_t kMaskedUpTo = 7;

const Pose kWords = Pose::at(-101.25, -14.5);

}  // namespace

void addTagline(MovieBuilder& movie) {
  movie.define(builder::ShapeBuilder()
                   .fill({0xff, 0xff, 0xff, 255})
                   .rect(-6, -9.25, 12, 18.5)
                   .build(kMaskShape));
  movie.defineSprite(kMask, 1).place(1, 1, kMaskShape);
  movie.defineSprite(kFrontCopyClip, 1).place(1, 1, ids::kTaglineMagenta, kWords);
  movie.defineSprite(kBackCopyClip, 1).place(1, 1, ids::kTaglineGrey, kWords);

  builder::Timeline& clip = movie.defineSprite(ids::kTagline, kFrames);
  clip.place(1, kWordsDepth, ids::kTaglineMagenta, kWords.withAlpha(0))
      .fadeTo(kFadeEnd, kFullAlpha);
  clip.place(kFadeEnd + 1, kWordsDepth, kFrontCopyClip);
  clip.place(kFrames, kWordsDepth, ids::kTaglineMagenta, kWords);

  // The band: centre, width, height and lean all linear over 25 frames.
  clip.place(kSweepStart, kMaskDepth, kMask,
             Pose::at(-96.75, 0).scaled(0.4818, 1.1666).leaning(40.6))
      .masking(kMaskedUpTo)
      .tweenTo(kFrames, Pose::at(94.25, -0.5));
  clip.place(kSweepStart, kBackDepth, kBackCopyClip);

  intro::fadeOut(movie.root().place(138, 3, ids::kTagline, Pose::at(160, 264.7)));
}

}  // namespace movie
