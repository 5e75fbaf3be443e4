// make_lock_drawing COLOUR.jpg ALPHA.png: the lock drawing, 418 x 305, a cut-away
// pin-tumbler lock: a nickel housing whose pin tower holds five springs and five brass
// pins, a bronze plug with its keyway, and a brass key pushed in, its bow outside the
// lock's face. Drawn four times larger and shrunk; the alpha is on/off (white where the
// drawing is). The movie cuts the lock, the pins and the key out of it, so the layout
// comes from assets/art/lock_drawing_layout.h.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <vector>

#include "assets/art/lock_drawing_layout.h"
#include "canvas.h"
#include "noise.h"

namespace {

namespace ld = lock_drawing;

constexpr double kPi = 3.14159265358979323846;
constexpr int kOversample = 4;

struct Rgb {
  double r, g, b;
};

constexpr Rgb hex(std::uint32_t c) {
  return {((c >> 16) & 0xff) / 255.0, ((c >> 8) & 0xff) / 255.0, (c & 0xff) / 255.0};
}

void setColor(cairo_t* cr, std::uint32_t c, double alpha = 1) {
  const Rgb k = hex(c);
  cairo_set_source_rgba(cr, k.r, k.g, k.b, alpha);
}

void addStop(cairo_pattern_t* p, double at, std::uint32_t c, double alpha = 1) {
  const Rgb k = hex(c);
  cairo_pattern_add_color_stop_rgba(p, at, k.r, k.g, k.b, alpha);
}

// Paints the current path with a gradient from (x0, y0) to (x1, y1), keeping the path.
void fillLinear(cairo_t* cr, double x0, double y0, double x1, double y1,
                std::initializer_list<std::pair<double, std::uint32_t>> stops) {
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
  for (const auto& [at, c] : stops) {
    addStop(p, at, c);
  }
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
}

// A rectangle given by stage corners, as drawing pixels.
void stageRect(cairo_t* cr, double x0, double y0, double x1, double y1) {
  const double u0 = ld::stageU(x0), v0 = ld::stageV(y0);
  cairo_rectangle(cr, u0, v0, ld::stageU(x1) - u0, ld::stageV(y1) - v0);
}

// A rectangle given by stage corners with corners rounded by `r` stage pixels.
void stageRoundRect(cairo_t* cr, double x0, double y0, double x1, double y1, double r) {
  const double rx = r / ld::kScaleX, ry = r / ld::kScaleY;
  const double u0 = ld::stageU(x0), v0 = ld::stageV(y0), u1 = ld::stageU(x1), v1 = ld::stageV(y1);
  cairo_new_sub_path(cr);
  auto corner = [cr, rx, ry](double cu, double cv, double from) {
    cairo_save(cr);
    cairo_translate(cr, cu, cv);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, from, from + kPi / 2);
    cairo_restore(cr);
  };
  corner(u1 - rx, v0 + ry, -kPi / 2);
  corner(u1 - rx, v1 - ry, 0);
  corner(u0 + rx, v1 - ry, kPi / 2);
  corner(u0 + rx, v0 + ry, kPi);
  cairo_close_path(cr);
}

// A circle of `r` stage pixels about a stage point (an ellipse in the drawing, which the
// key-art scale squeezes back to round).
void stageCircle(cairo_t* cr, double x, double y, double r) {
  cairo_save(cr);
  cairo_translate(cr, ld::stageU(x), ld::stageV(y));
  cairo_scale(cr, r / ld::kScaleX, r / ld::kScaleY);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
}

// Thin diagonal lines over the current clip: how a drawing shows a cut face.
void hatch(cairo_t* cr, double spacing, double slope, double alpha) {
  cairo_save(cr);
  cairo_set_line_width(cr, 0.7);
  setColor(cr, 0x1a1d22, alpha);
  const double first = -ld::kHeight * 2.0;
  const int lines = static_cast<int>((ld::kWidth + ld::kHeight * 4.0) / spacing);
  for (int i = 0; i < lines; ++i) {
    const double s = first + i * spacing;
    cairo_move_to(cr, s, 0);
    cairo_line_to(cr, s + slope * ld::kHeight, ld::kHeight);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
}

// Brushed metal: faint seeded streaks along x over the current clip, between v0 and v1.
void brush(cairo_t* cr, double u0, double u1, double v0, double v1, std::uint32_t seed,
           double strength) {
  art::Scatter scatter(seed);
  cairo_save(cr);
  cairo_set_line_width(cr, 0.35);
  constexpr double kStep = 0.45;
  const int streaks = static_cast<int>((v1 - v0) / kStep);
  for (int i = 0; i < streaks; ++i) {
    const double v = v0 + i * kStep;
    const double a = scatter.between(-strength, strength);
    const double start = scatter.between(u0 - 40, u0 + (u1 - u0) * 0.5);
    const double length = scatter.between((u1 - u0) * 0.3, (u1 - u0) * 1.2);
    if (a > 0) {
      cairo_set_source_rgba(cr, 1, 1, 0.9, a);
    } else {
      cairo_set_source_rgba(cr, 0.2, 0.12, 0, -a);
    }
    cairo_move_to(cr, start, v);
    cairo_line_to(cr, start + length, v);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

void outlinePath(cairo_t* cr, const std::vector<ld::RoundedCorner>& corners, double dx, double dy) {
  cairo_new_sub_path(cr);
  cairo_move_to(cr, corners.back().to.x + dx, corners.back().to.y + dy);
  for (const ld::RoundedCorner& c : corners) {
    cairo_line_to(cr, c.from.x + dx, c.from.y + dy);
    // The quadratic curve through the corner, as Cairo's cubic.
    const double c1x = c.from.x + 2.0 / 3 * (c.corner.x - c.from.x);
    const double c1y = c.from.y + 2.0 / 3 * (c.corner.y - c.from.y);
    const double c2x = c.to.x + 2.0 / 3 * (c.corner.x - c.to.x);
    const double c2y = c.to.y + 2.0 / 3 * (c.corner.y - c.to.y);
    cairo_curve_to(cr, c1x + dx, c1y + dy, c2x + dx, c2y + dy, c.to.x + dx, c.to.y + dy);
  }
  cairo_close_path(cr);
}

// ---- The lock -------------------------------------------------------------------------

constexpr double kShearY = 131;  // stage y where the plug meets the pin tower
constexpr double kPlugLeft = 1, kPlugRight = 101, kPlugBottom = 185;
constexpr double kTowerLeft = 27, kTowerTop = 67;  // below the end sign's top edge
constexpr double kBodyTop = 80.5;                  // the housing left of the pin tower
constexpr double kFaceLeft = 99;                   // the lock's front face, to its right edge
constexpr double kBaseTop = 199;

void housingPath(cairo_t* cr) {
  stageRoundRect(cr, kTowerLeft, kTowerTop, kFaceLeft + 1, kShearY + 4, 4);
  stageRoundRect(cr, ld::kLockLeft, kBodyTop, kFaceLeft + 1, kBaseTop + 2, 5);
}

void drawHousing(cairo_t* cr) {
  housingPath(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  fillLinear(cr, 0, ld::stageV(kTowerTop), 0, ld::stageV(kBaseTop),
             {{0, 0xeef1f4},
              {0.08, 0xc9cfd7},
              {0.35, 0xdde1e7},
              {0.62, 0xb8bfc9},
              {0.85, 0xcfd4db},
              {1, 0x97a0ac}});
  cairo_save(cr);
  cairo_clip_preserve(cr);
  brush(cr, 0, ld::kWidth, 0, ld::kHeight, 11, 0.05);
  hatch(cr, 7, 0.55, 0.09);
  cairo_restore(cr);
  setColor(cr, 0x4f5763);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
}

// The cover plate on top of the pin tower, capping the chambers, with its two screws.
void drawCoverPlate(cairo_t* cr) {
  stageRoundRect(cr, kTowerLeft + 1.5, kTowerTop + 1, kFaceLeft - 0.5, kTowerTop + 6, 2);
  fillLinear(cr, 0, ld::stageV(kTowerTop + 1), 0, ld::stageV(kTowerTop + 6),
             {{0, 0xfafbfc}, {0.5, 0xd3d8df}, {1, 0x9aa2ad}});
  setColor(cr, 0x59616d);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  for (double x : {kTowerLeft + 6.0, kFaceLeft - 5.0}) {
    stageCircle(cr, x, kTowerTop + 3.7, 2);
    fillLinear(cr, ld::stageU(x - 2), ld::stageV(kTowerTop + 1.7), ld::stageU(x + 2),
               ld::stageV(kTowerTop + 5.7), {{0, 0xffffff}, {0.6, 0xa9b0ba}, {1, 0x6c7480}});
    setColor(cr, 0x444b55);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    cairo_move_to(cr, ld::stageU(x - 1.4), ld::stageV(kTowerTop + 3.7));
    cairo_line_to(cr, ld::stageU(x + 1.4), ld::stageV(kTowerTop + 3.7));
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
  }
}

void drawBase(cairo_t* cr) {
  stageRoundRect(cr, ld::kLockLeft, kBaseTop, ld::kLockRight, ld::kLockBottom, 2.5);
  fillLinear(cr, 0, ld::stageV(kBaseTop), 0, ld::stageV(ld::kLockBottom),
             {{0, 0xe9ecf0}, {0.12, 0xaeb6c1}, {0.7, 0x8a94a1}, {1, 0x5d6672}});
  cairo_save(cr);
  cairo_clip_preserve(cr);
  brush(cr, 0, ld::kWidth, ld::stageV(kBaseTop), ld::kHeight, 23, 0.06);
  cairo_restore(cr);
  setColor(cr, 0x3d444e);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  for (double x : {9.0, 91.0}) {
    stageCircle(cr, x, 208.5, 4);
    fillLinear(cr, ld::stageU(x - 4), ld::stageV(204.5), ld::stageU(x + 4), ld::stageV(212.5),
               {{0, 0xffffff}, {0.45, 0xc0c6cf}, {1, 0x5f6773}});
    setColor(cr, 0x363c45);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // A cross-head recess.
    cairo_set_line_width(cr, 2.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    setColor(cr, 0x4a515b);
    cairo_move_to(cr, ld::stageU(x - 2.3), ld::stageV(208.5));
    cairo_line_to(cr, ld::stageU(x + 2.3), ld::stageV(208.5));
    cairo_move_to(cr, ld::stageU(x), ld::stageV(206.2));
    cairo_line_to(cr, ld::stageU(x), ld::stageV(210.8));
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  }
}

// A chamber's hollow: dark, rounder in the middle, the same all the way down.
void chamberPath(cairo_t* cr, double u, double top, double bottom) {
  cairo_rectangle(cr, u - ld::kChamberHalfWidth, top, 2 * ld::kChamberHalfWidth, bottom - top);
}

void fillChamber(cairo_t* cr, double u) {
  fillLinear(cr, u - ld::kChamberHalfWidth, 0, u + ld::kChamberHalfWidth, 0,
             {{0, 0x0f1114}, {0.25, 0x2c3038}, {0.45, 0x3d424b}, {0.8, 0x23272d}, {1, 0x0c0d10}});
  cairo_new_path(cr);
}

// A spring's coils from `top` down to `bottom`, each turn a tilted ring of wire; the turns
// are counted up from the bottom, so that a copy shifted by whole turns joins on.
void drawSpring(cairo_t* cr, double u, double top, double bottom) {
  const double rx = 7.6, ry = 1.9, wire = 1.7;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  const auto turns = std::lround((bottom - top - ry - wire) / ld::kSpringPitch);
  for (long turn = 0; turn < turns; ++turn) {
    const double c = bottom - ld::kSpringPitch / 2 - static_cast<double>(turn) * ld::kSpringPitch;
    // The back half of the turn, in shadow.
    cairo_save(cr);
    cairo_translate(cr, u, c);
    cairo_rotate(cr, -0.16);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, kPi, 2 * kPi);
    cairo_restore(cr);
    setColor(cr, 0x555b64);
    cairo_set_line_width(cr, wire);
    cairo_stroke(cr);
    // The front half, lit.
    cairo_save(cr);
    cairo_translate(cr, u, c);
    cairo_rotate(cr, -0.16);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, kPi);
    cairo_restore(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(u - rx, 0, u + rx, 0);
    addStop(p, 0, 0x7d848f);
    addStop(p, 0.35, 0xf4f6f8);
    addStop(p, 0.7, 0xc3c9d1);
    addStop(p, 1, 0x6b727c);
    cairo_set_source(cr, p);
    cairo_set_line_width(cr, wire);
    cairo_stroke(cr);
    cairo_pattern_destroy(p);
  }
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

void drawPinTower(cairo_t* cr) {
  const double shear = ld::stageV(kShearY);
  for (int i = 0; i < 5; ++i) {
    const double u = ld::pinU(i);
    chamberPath(cr, u, ld::kChamberTop, shear);
    fillChamber(cr, u);
    drawSpring(cr, u, ld::kChamberTop, ld::kPinTopV);
  }
}

void drawPlug(cairo_t* cr) {
  stageRect(cr, kPlugLeft, kShearY, kPlugRight, kPlugBottom);
  fillLinear(cr, 0, ld::stageV(kShearY), 0, ld::stageV(kPlugBottom),
             {{0, 0xd9ab55}, {0.1, 0xc0903c}, {0.5, 0xb07f30}, {0.9, 0x946623}, {1, 0x7a531b}});
  cairo_save(cr);
  cairo_clip_preserve(cr);
  hatch(cr, 7, -0.55, 0.11);
  cairo_restore(cr);
  setColor(cr, 0x4d3410);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // The pins' holes through the plug, down to the keyway.
  for (int i = 0; i < 5; ++i) {
    chamberPath(cr, ld::pinU(i), ld::stageV(kShearY) + 0.6, ld::kKeywayTop + 1);
    fillChamber(cr, ld::pinU(i));
  }
  // The shear line.
  cairo_move_to(cr, ld::stageU(kPlugLeft), ld::stageV(kShearY));
  cairo_line_to(cr, ld::stageU(kPlugRight), ld::stageV(kShearY));
  setColor(cr, 0x1f1a12);
  cairo_set_line_width(cr, 1.1);
  cairo_stroke(cr);
}

// The keyway: the same from end to end, so the movie can stretch a piece of it.
void drawKeyway(cairo_t* cr) {
  const double top = ld::kKeywayTop, bottom = ld::kKeywayBottom;
  cairo_rectangle(cr, ld::stageU(kPlugLeft + 2), top,
                  ld::stageU(ld::kLockRight) - ld::stageU(kPlugLeft + 2), bottom - top);
  fillLinear(cr, 0, top, 0, bottom,
             {{0, 0x8f7c5c},
              {0.05, 0x4e4434},
              {0.18, 0x2e281f},
              {0.3, 0x3b342a},
              {0.33, 0x6a5d47},
              {0.36, 0x2c261e},
              {0.62, 0x252019},
              {0.65, 0x5c513e},
              {0.68, 0x29241c},
              {0.92, 0x1b1713},
              {1, 0x0e0c0a}});
  cairo_new_path(cr);
}

void drawFace(cairo_t* cr) {
  stageRoundRect(cr, kFaceLeft, 114, ld::kLockRight, 206, 2);
  fillLinear(cr, ld::stageU(kFaceLeft), 0, ld::stageU(ld::kLockRight), 0,
             {{0, 0x8c95a1}, {0.2, 0xf2f4f7}, {0.55, 0xc7cdd5}, {1, 0x78818d}});
  setColor(cr, 0x434a54);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

// ---- The key --------------------------------------------------------------------------

// Key units to drawing pixels.
double keyU(double kx) { return ld::kKeyU + kx; }
double keyV(double ky) { return ld::kKeyV + ky; }

void drawBlade(cairo_t* cr) {
  const double u0 = keyU(ld::kBladeTip), u1 = keyU(ld::kNeckRight + 4);
  const double v0 = keyV(ld::kBladeTop), v1 = keyV(ld::kBladeBottom);
  cairo_rectangle(cr, u0, v0, u1 - u0, v1 - v0);
  fillLinear(cr, 0, v0, 0, v1,
             {{0, 0xf3d47e},
              {0.025, 0xfff4c8},
              {0.06, 0xf0cb66},
              {0.12, 0xe3b54c},
              {0.5, 0xd6a23b},
              {0.8, 0xc48d2c},
              {0.93, 0xa7751f},
              {1, 0x7e5614}});
  cairo_save(cr);
  cairo_clip(cr);
  brush(cr, u0, u1, v0, v1, 31, 0.09);
  // Two milled grooves, one high on the blank and one low enough to survive every cut.
  for (double ky : {-118.0, -66.5}) {
    cairo_rectangle(cr, u0, keyV(ky), u1 - u0, 1.6);
    setColor(cr, 0x7a5214, 0.85);
    cairo_fill(cr);
    cairo_rectangle(cr, u0, keyV(ky) + 1.6, u1 - u0, 1.1);
    setColor(cr, 0xffeaa8, 0.75);
    cairo_fill(cr);
  }
  // The tip's end, rounded off by the file.
  cairo_rectangle(cr, u0, v0, 2.2, v1 - v0);
  setColor(cr, 0x8a5f17, 0.55);
  cairo_fill(cr);
  cairo_restore(cr);
}

void bowPath(cairo_t* cr) {
  outlinePath(cr, ld::roundCorners(ld::bowOutline(), ld::kBowCornerRadius), ld::kKeyU, ld::kKeyV);
  // The ring hole, wound the other way.
  const double u = keyU(ld::kHoleX), r = ld::kHoleRadius;
  const double top = keyV(ld::kHoleTop) + r, bottom = keyV(ld::kHoleBottom) - r;
  cairo_new_sub_path(cr);
  cairo_arc_negative(cr, u, top, r, 0, kPi);
  cairo_arc_negative(cr, u, bottom, r, kPi, 0);
  cairo_close_path(cr);
}

void drawBow(cairo_t* cr) {
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  bowPath(cr);
  cairo_pattern_t* sheen =
      cairo_pattern_create_radial(keyU(88), keyV(-122), 4, keyU(100), keyV(-90), 105);
  addStop(sheen, 0, 0xfff3c2);
  addStop(sheen, 0.3, 0xeec45f);
  addStop(sheen, 0.65, 0xd19d38);
  addStop(sheen, 1, 0x9f6e1d);
  cairo_set_source(cr, sheen);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(sheen);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  brush(cr, keyU(23), keyU(175), keyV(-157), keyV(-14), 47, 0.07);
  // The bevel: lit at the top left, shaded at the bottom right, the hole the other way.
  cairo_pattern_t* bevel = cairo_pattern_create_linear(keyU(60), keyV(-150), keyU(140), keyV(-20));
  addStop(bevel, 0, 0xfff8dc, 0.95);
  addStop(bevel, 0.45, 0xf0c969, 0.2);
  addStop(bevel, 0.6, 0x8c5f17, 0.35);
  addStop(bevel, 1, 0x5c3c0a, 0.95);
  cairo_set_source(cr, bevel);
  cairo_set_line_width(cr, 6);
  cairo_stroke_preserve(cr);
  cairo_pattern_destroy(bevel);
  cairo_restore(cr);
  // A groove across each shoulder, and the maker's ring stamped round the hole.
  cairo_save(cr);
  cairo_clip(cr);
  for (double kx : {60.0, 64.5}) {
    cairo_rectangle(cr, keyU(kx), keyV(-150), 1.4, 130);
    setColor(cr, 0x7b5314, 0.7);
    cairo_fill(cr);
    cairo_rectangle(cr, keyU(kx) + 1.4, keyV(-150), 1, 130);
    setColor(cr, 0xfff0b8, 0.7);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  cairo_new_path(cr);
  outlinePath(cr, ld::roundCorners(ld::bowOutline(), ld::kBowCornerRadius), ld::kKeyU, ld::kKeyV);
  setColor(cr, 0x5a3b0b);
  cairo_set_line_width(cr, 1.1);
  cairo_stroke(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void drawPins(cairo_t* cr) {
  const auto corners = ld::roundCorners(ld::pinOutline(), ld::kPinCornerRadius, ld::kPinTopRadius);
  for (int i = 0; i < 5; ++i) {
    const double u = ld::pinU(i), v = ld::kPinTipV;
    outlinePath(cr, corners, u, v);
    fillLinear(cr, u - ld::kPinHalfWidth, 0, u + ld::kPinHalfWidth, 0,
               {{0, 0x8a5d16},
                {0.18, 0xd9a846},
                {0.34, 0xfff0b5},
                {0.5, 0xeec463},
                {0.8, 0xb9852b},
                {1, 0x73500f}});
    cairo_save(cr);
    cairo_clip_preserve(cr);
    // A ring turned near the top, and the shade under the domed top.
    for (double dv : {-62.0, -58.5}) {
      cairo_rectangle(cr, u - 10, v + dv, 20, 1.3);
      setColor(cr, dv < -60 ? 0x6e4b10 : 0xfff2c4, 0.7);
      cairo_fill(cr);
    }
    cairo_restore(cr);
    setColor(cr, 0x563a0b);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
  }
}

// ---- The files ------------------------------------------------------------------------

// Every pixel either fully in or fully out; colours of the pixels kept un-premultiplied.
void makeOnOff(art::Canvas& canvas) {
  cairo_surface_flush(canvas.surface());
  for (int y = 0; y < canvas.height(); ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(canvas.row(y));
    for (int x = 0; x < canvas.width(); ++x) {
      const std::uint32_t p = row[x];
      const std::uint32_t a = p >> 24;
      if (a < 128) {
        row[x] = 0;
        continue;
      }
      auto channel = [a](std::uint32_t c) {
        return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a);
      };
      row[x] = 0xff000000u | channel((p >> 16) & 0xff) << 16 | channel((p >> 8) & 0xff) << 8 |
               channel(p & 0xff);
    }
  }
  cairo_surface_mark_dirty(canvas.surface());
}

// A copy whose transparent pixels take the colour of their opaque neighbours, a few
// pixels out, so that the JPEG's blocks do not pull black into the drawing's edges.
art::Canvas bled(const art::Canvas& source) {
  art::Canvas out(source.width(), source.height());
  cairo_set_source_surface(out.cr(), source.surface(), 0, 0);
  cairo_paint(out.cr());
  cairo_surface_flush(out.surface());
  const int w = out.width(), h = out.height();
  for (int pass = 0; pass < 6; ++pass) {
    std::vector<std::uint32_t> next(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
      std::memcpy(&next[static_cast<std::size_t>(y) * w], out.row(y),
                  static_cast<std::size_t>(w) * 4);
    }
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        std::uint32_t& p = next[static_cast<std::size_t>(y) * w + x];
        if ((p >> 24) != 0) {
          continue;
        }
        std::uint32_t sum[3] = {0, 0, 0}, count = 0;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= w || ny >= h) {
              continue;
            }
            std::uint32_t q = 0;
            std::memcpy(&q, out.row(ny) + static_cast<std::ptrdiff_t>(nx) * 4, 4);
            if ((q >> 24) == 0) {
              continue;
            }
            for (int c = 0; c < 3; ++c) {
              sum[c] += (q >> (8 * c)) & 0xff;
            }
            ++count;
          }
        }
        if (count > 0) {
          p = 0xff000000u | (sum[2] / count) << 16 | (sum[1] / count) << 8 | (sum[0] / count);
        }
      }
    }
    for (int y = 0; y < h; ++y) {
      std::memcpy(out.row(y), &next[static_cast<std::size_t>(y) * w],
                  static_cast<std::size_t>(w) * 4);
    }
  }
  cairo_surface_mark_dirty(out.surface());
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_lock_drawing COLOUR.jpg ALPHA.png\n");
    return 2;
  }
  try {
    art::Canvas big(ld::kWidth * kOversample, ld::kHeight * kOversample);
    cairo_t* cr = big.cr();
    cairo_scale(cr, kOversample, kOversample);
    drawHousing(cr);
    drawPinTower(cr);
    drawCoverPlate(cr);
    drawPlug(cr);
    drawKeyway(cr);
    drawFace(cr);
    drawBase(cr);
    drawBlade(cr);
    drawBow(cr);
    drawPins(cr);
    art::checkCairo(cr, "drawing the lock");

    art::Canvas small = art::shrink(big, kOversample);
    makeOnOff(small);
    art::writeJpeg(bled(small), argv[1], 93);
    art::writeAlphaPng(small, argv[2]);
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make_lock_drawing: %s\n", e.what());
    return 1;
  }
}
