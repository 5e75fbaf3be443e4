// The four green arrowheads around the logotype: each comes in along its
// path as a still copy, grows with the logotype, and from frame 138 is a
// clip that lights it in turn with the other three.
#include <vector>

#include "assets/builder/shape_builder.h"
#include "assets/movie/ids.h"
#include "assets/movie/intro.h"
#include "assets/movie/movie_parts.h"

namespace movie {

namespace {

using builder::Pose;
using builder::ShapeBuilder;

constexpr swf::Rgba kShadow{0x55, 0x8d, 0x3a, 255};
constexpr swf::Rgba kMuted{0x77, 0xa5, 0x45, 255};
constexpr swf::Rgba kLit{0x33, 0xcc, 0x33, 255};
constexpr swf::Rgba kFlash{0x00, 0xff, 0x00, 255};

constexpr int kBlinkFrames = 100;

enum class Points { Down, Up, Left, Right };

struct Arrow {
  Points points;
  double w, h;   // the box at scale 1, shadow included
  double shift;  // how far the shadow lies right of (or, pointing right, below) the face
  std::uint16_t mutedShape, litShape;
  std::uint16_t blinkClip, blinkDepth;
  int litFrom, litTo;  // the blinking clip's lit frames
};

constexpr Arrow kDown{Points::Down, 34.25, 16.55, 1.4, 6, 7, 8, 11, 50, 74};
constexpr Arrow kUp{Points::Up, 34.2, 16.6, 1.4, 9, 10, 11, 14, 1, 24};
constexpr Arrow kLeft{Points::Left, 17.7, 32.9, 1.4, 12, 13, 14, 17, 25, 49};
constexpr Arrow kRight{Points::Right, 16.5, 34.35, 1.5, 15, 16, 18, 20, 75, 99};
constexpr std::uint16_t kRightFlashShape = 17;  // the right clip's frame 100

// The triangle of the face in a box of w x h centred on (cx, cy).
void triangle(ShapeBuilder& s, Points points, double cx, double cy, double w, double h) {
  const double x0 = cx - w / 2, x1 = cx + w / 2, y0 = cy - h / 2, y1 = cy + h / 2;
  switch (points) {
    case Points::Down:
      s.polygon({{x0, y0}, {x1, y0}, {cx, y1}});
      break;
    case Points::Up:
      s.polygon({{cx, y0}, {x1, y1}, {x0, y1}});
      break;
    case Points::Left:
      s.polygon({{x0, cy}, {x1, y0}, {x1, y1}});
      break;
    case Points::Right:
      s.polygon({{x0, y0}, {x1, cy}, {x0, y1}});
      break;
  }
}

swf::DefineShape arrowShape(const Arrow& a, swf::Rgba face, std::uint16_t id) {
  // The shadow is the same triangle shifted; the box holds both, centred.
  const bool down = a.points == Points::Right;
  const double dx = down ? 0 : a.shift, dy = down ? a.shift : 0;
  const double w = a.w - dx, h = a.h - dy;
  ShapeBuilder s;
  s.fill(kShadow);
  triangle(s, a.points, dx / 2, dy / 2, w, h);
  s.fill(face);
  triangle(s, a.points, -dx / 2, -dy / 2, w, h);
  return s.build(id);
}

// A still copy: a one-frame clip of the muted arrowhead.
void stillCopy(MovieBuilder& movie, std::uint16_t id, const Arrow& a) {
  movie.defineSprite(id, 1).place(1, 1, a.mutedShape);
}

void blinkingClip(MovieBuilder& movie, const Arrow& a) {
  builder::Timeline& clip = movie.defineSprite(a.blinkClip, kBlinkFrames);
  if (a.litFrom > 1) {
    clip.place(1, 1, a.mutedShape);
  }
  clip.place(a.litFrom, 1, a.litShape);
  if (a.litTo + 1 < kBlinkFrames) {
    clip.place(a.litTo + 1, 1, a.mutedShape);
  }
  if (a.blinkClip == kRight.blinkClip) {
    clip.place(kBlinkFrames, 1, kRightFlashShape);
  }
}

}  // namespace

void addIntroArrows(MovieBuilder& movie) {
  for (const Arrow& a : {kDown, kUp, kLeft, kRight}) {
    movie.define(arrowShape(a, kMuted, a.mutedShape));
    movie.define(arrowShape(a, kLit, a.litShape));
    blinkingClip(movie, a);
  }
  movie.define(arrowShape(kRight, kFlash, kRightFlashShape));
  stillCopy(movie, 40, kDown);
  stillCopy(movie, 43, kDown);
  stillCopy(movie, 41, kUp);
  stillCopy(movie, 44, kUp);
  stillCopy(movie, 45, kLeft);
  stillCopy(movie, 46, kRight);

  builder::Timeline& root = movie.root();
  const int end = intro::kZoomEnd;
  const Pose zoom = Pose{}.scaled(intro::kZoom);

  // Up and down: in from below and above, then on with the zoom.
  const Pose downRest = Pose::at(162, 200.7), downZoomed = zoom.moved(161.95, 226.45);
  root.place(76, 2, 40, Pose::at(150.3, 501.7)).tweenTo(intro::kZoomStart, downRest);
  root.place(intro::kZoomStart, 2, 43, downRest).tweenTo(end, downZoomed).removeAt(end);
  const Pose upRest = Pose::at(162, 157.3), upZoomed = zoom.moved(161.95, 170.65);
  root.place(76, 5, 41, Pose::at(170.5, -29.7)).tweenTo(intro::kZoomStart, upRest);
  root.place(intro::kZoomStart, 5, 44, upRest).tweenTo(end, upZoomed).removeAt(end);

  // Left and right: in from the sides while the logotype grows.
  const Pose leftZoomed = zoom.moved(76.9, 202.85), rightZoomed = zoom.moved(243.9, 200.4);
  root.place(114, 8, 45, Pose::at(-33.6, 175.45)).tweenTo(end, leftZoomed).removeAt(end);
  root.place(114, 11, 46, Pose::at(397.25, 176.15)).tweenTo(end, rightZoomed).removeAt(end);

  // The blinking clips, all four from frame 138; once before, for a
  // single frame, left of the stage.
  const struct {
    const Arrow& arrow;
    Pose pose;
  } blinking[] = {{kDown, downZoomed}, {kUp, upZoomed}, {kLeft, leftZoomed}, {kRight, rightZoomed}};
  for (const auto& b : blinking) {
    root.place(intro::kFirstFrame, b.arrow.blinkDepth, b.arrow.blinkClip, Pose::at(-60, b.pose.y))
        .removeAt(intro::kFirstFrame + 1);
    intro::fadeOut(root.place(end, b.arrow.blinkDepth, b.arrow.blinkClip, b.pose));
  }
}

}  // namespace movie
