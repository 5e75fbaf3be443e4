// The maker's logotype, "PLINDOVA" with a column of dots and a play mark:
// ten flat pieces that fly in from the edges in two waves, settle in a
// row, and grow with the logotype about (162.2, 110.6).
#include <functional>

#include "assets/builder/shape_builder.h"
#include "assets/movie/ids.h"
#include "assets/movie/intro.h"
#include "assets/movie/movie_parts.h"

namespace movie {

namespace {

using builder::Pose;
using builder::ShapeBuilder;

constexpr swf::Rgba kDark{0x1f, 0x1a, 0x17, 255};
constexpr swf::Rgba kMagenta{0xa1, 0x32, 0x58, 255};

constexpr int kRestUntil = 100;
constexpr int kOffStageFrame = 2;  // the dark pieces wait off the stage for one frame

// A piece is drawn in its box, (0, 0) at the top left; the builder moves
// it so that the box's centre is the piece's origin.
using Draw = std::function<void(ShapeBuilder&, double w, double h)>;

struct Piece {
  std::uint16_t id;  // the one-frame clip; its shape is id - 1
  std::uint16_t depth;
  swf::Rgba color;
  double w, h;         // the box at scale 1
  int flyFrom, flyTo;  // root frames of the flight
  Pose start, rest, zoomed;
  Draw draw;
};

// Letters are drawn with their box's top left at (x0, y0).
struct Pen {
  ShapeBuilder& s;
  double x0, y0;
  void move(double x, double y) const { s.moveTo(x0 + x, y0 + y); }
  void line(double x, double y) const { s.lineTo(x0 + x, y0 + y); }
  void curve(double cx, double cy, double x, double y) const {
    s.curveTo(x0 + cx, y0 + cy, x0 + x, y0 + y);
  }
  void arc(double cx, double cy, double rx, double ry, double from, double to) const {
    s.arc(x0 + cx, y0 + cy, rx, ry, from, to);
  }
  void polygon(std::initializer_list<builder::Point> points) const {
    std::vector<builder::Point> moved;
    for (builder::Point p : points) {
      moved.push_back({x0 + p.x, y0 + p.y});
    }
    s.polygon(moved);
  }
};

// A tall initial: the stem runs below the line, the bowl sits on top.
void drawP(const Pen& p, double w, double h) {
  const double stem = 2.5, bowl = 11.6;
  p.move(0, 0);
  p.line(w - 3.2, 0);
  p.arc(w - 3.2, 3.2, 3.2, 3.2, -90, 0);
  p.line(w, bowl - 3.2);
  p.arc(w - 3.2, bowl - 3.2, 3.2, 3.2, 0, 90);
  p.line(stem, bowl);
  p.line(stem, h);
  p.line(0, h);
  p.s.close();
  // The counter, wound the other way.
  p.move(stem, 2.3);
  p.line(stem, bowl - 2.3);
  p.line(w - 3.2, bowl - 2.3);
  p.arc(w - 3.2, bowl - 3.3, 1.0, 1.0, 90, 0);
  p.line(w - 2.2, 3.3);
  p.arc(w - 3.2, 3.3, 1.0, 1.0, 0, -90);
  p.s.close();
}

void drawL(const Pen& p, double w, double h) {
  p.polygon({{0, 0}, {2.5, 0}, {2.5, h - 2.4}, {w, h - 2.4}, {w, h}, {0, h}});
}

void drawI(const Pen& p, double w, double h) {
  const double slab = 2.2, half = 1.2;
  p.polygon({{0, 0},
             {w, 0},
             {w, slab},
             {w / 2 + half, slab},
             {w / 2 + half, h - slab},
             {w, h - slab},
             {w, h},
             {0, h},
             {0, h - slab},
             {w / 2 - half, h - slab},
             {w / 2 - half, slab},
             {0, slab}});
}

void drawN(const Pen& p, double w, double h) {
  const double stem = 3.0, rise = 6.4;
  p.polygon({{0, 0},
             {stem, 0},
             {w - stem, h - rise},
             {w - stem, 0},
             {w, 0},
             {w, h},
             {w - stem, h},
             {stem, rise},
             {stem, h},
             {0, h}});
}

void drawD(const Pen& p, double w, double h) {
  const double stem = 3.0, flat = 5.65;
  p.move(0, 0);
  p.line(flat, 0);
  p.arc(flat, h / 2, w - flat, h / 2, -90, 90);
  p.line(0, h);
  p.s.close();
  p.move(stem, stem);
  p.line(stem, h - stem);
  p.line(flat, h - stem);
  p.arc(flat, h / 2, w - flat - stem, h / 2 - stem, 90, -90);
  p.s.close();
}

void drawO(const Pen& p, double w, double h) {
  p.s.ellipse(p.x0 + w / 2, p.y0 + h / 2, w / 2, h / 2);
  p.s.ellipseHole(p.x0 + w / 2, p.y0 + h / 2, w / 2 - 3.0, h / 2 - 3.0);
}

void drawV(const Pen& p, double w, double h) {
  p.polygon({{0, 0}, {2.9, 0}, {w / 2, h - 5.4}, {w - 2.9, 0}, {w, 0}, {w - 3.15, h}, {3.15, h}});
}

void drawA(const Pen& p, double w, double h) {
  const double bar = h - 2.55;
  p.polygon({{w / 2 - 1.275, 0},
             {w / 2 + 1.275, 0},
             {w, h},
             {w - 2.45, h},
             {w - 3.05, bar},
             {3.05, bar},
             {2.45, h},
             {0, h}});
  p.polygon({{w / 2, 3.0}, {w / 2 - 0.925, bar - 2.0}, {w / 2 + 0.925, bar - 2.0}});
}

// Three dots one above the other: the mark between the name and the play
// sign.
void drawDots(const Pen& p, double w, double h) {
  const double r = w / 2;
  for (double cy : {r, h / 2, h - r}) {
    p.s.ellipse(p.x0 + r, p.y0 + cy, r, r);
  }
}

// A play mark pointing right.
void drawPlay(const Pen& p, double w, double h) { p.polygon({{0, 0}, {w, h / 2}, {0, h}}); }

Draw letter(void (*fn)(const Pen&, double, double)) {
  return [fn](ShapeBuilder& s, double w, double h) { fn(Pen{s, -w / 2, -h / 2}, w, h); };
}

std::vector<Piece> pieces() {
  // Pieces 4 to 7 come in first, then the dark ones on both sides.
  const int early = 2, earlyEnd = 24, late = 39, lateEnd = 63;
  return {
      {38, 50, kDark, 7.45, 22.05, late, lateEnd, Pose::at(-28.5, 89.3), Pose::at(110.5, 183.3),
       Pose::at(95.7, 204.05), letter(drawP)},
      {36, 47, kDark, 8.85, 12.65, late, lateEnd, Pose::at(-24.3, -15.1), Pose::at(120.15, 182.7),
       Pose::at(108.15, 203.3), letter(drawL)},
      {34, 44, kDark, 8.9, 12.65, late, lateEnd, Pose::at(70.3, -20.3), Pose::at(130.75, 182.7),
       Pose::at(121.75, 203.3), letter(drawI)},
      {32, 41, kMagenta, 11.95, 18.6, early, earlyEnd, Pose::at(-41.8, 108.65),
       Pose::at(143.15, 179.5), Pose::at(137.7, 199.2), letter(drawN)},
      {30, 38, kMagenta, 12.95, 18.6, early, earlyEnd, Pose::at(34.95, -17.5),
       Pose::at(156.9, 179.5), Pose::at(155.4, 199.2), letter(drawD)},
      {28, 35, kMagenta, 13.7, 18.6, early, earlyEnd, Pose::at(252.55, -17.5),
       Pose::at(171.8, 179.5), Pose::at(174.55, 199.2), letter(drawO)},
      {26, 32, kMagenta, 9.15, 18.6, early, earlyEnd, Pose::at(342.95, 108.65),
       Pose::at(184.95, 179.5), Pose::at(191.45, 199.2), letter(drawV)},
      {24, 29, kDark, 8.95, 12.75, late, lateEnd, Pose::at(258.15, -23.45),
       Pose::at(195.65, 182.55), Pose::at(205.2, 203.1), letter(drawA)},
      {22, 26, kDark, 3.1, 16.85, late, lateEnd, Pose::at(355.7, -17.2), Pose::at(203.1, 180.5),
       Pose::at(214.8, 200.45), letter(drawDots)},
      {20, 23, kDark, 9.7, 12.75, late, lateEnd, Pose::at(366.25, 112.55), Pose::at(210.75, 182.55),
       Pose::at(224.6, 203.1), letter(drawPlay)},
  };
}

}  // namespace

void addIntroLetters(MovieBuilder& movie) {
  builder::Timeline& root = movie.root();
  for (const Piece& piece : pieces()) {
    const auto shapeId = static_cast<std::uint16_t>(piece.id - 1);
    ShapeBuilder shape;
    shape.fill(piece.color);
    piece.draw(shape, piece.w, piece.h);
    movie.define(shape.build(shapeId));
    movie.defineSprite(piece.id, 1).place(1, 1, shapeId);

    if (piece.flyFrom > kOffStageFrame) {
      // The late pieces stand once, for a frame, left of the stage.
      root.place(kOffStageFrame, piece.depth, piece.id, Pose::at(-40, piece.rest.y))
          .removeAt(kOffStageFrame + 1);
    }
    intro::fadeOut(root.place(piece.flyFrom, piece.depth, piece.id, piece.start)
                       .tweenTo(piece.flyTo, piece.rest)
                       .holdUntil(kRestUntil)
                       .tweenTo(intro::kZoomEnd, piece.zoomed.scaled(intro::kZoom)));
  }
}

}  // namespace movie
