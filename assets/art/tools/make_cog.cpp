// make_cog COLOUR.jpg ALPHA.png: the loading cog, 64 x 64, a turned-steel gear with ten
// teeth, a recessed web with five lightening holes and a raised hub with a keyed bore,
// lit from the top left, on a transparent ground with soft edges.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>

#include "canvas.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kSize = 64;
constexpr int kOversample = 8;  // drawn 8 times larger, then shrunk for smooth edges
constexpr double kCentre = kSize / 2.0;
constexpr int kTeeth = 10;
constexpr double kTipRadius = 30.2;
constexpr double kRootRadius = 24.2;
constexpr double kWebOuter = 19.6;
constexpr double kHubRadius = 10.4;
constexpr double kBoreRadius = 4.6;
constexpr double kLighteningOrbit = 15.0;
constexpr double kLighteningRadius = 3.2;

void polar(cairo_t* cr, double radius, double angle, bool move) {
  const double x = kCentre + radius * std::cos(angle);
  const double y = kCentre + radius * std::sin(angle);
  if (move) {
    cairo_move_to(cr, x, y);
  } else {
    cairo_line_to(cr, x, y);
  }
}

void circle(cairo_t* cr, double cx, double cy, double radius) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, radius, 0, 2 * kPi);
  cairo_close_path(cr);
}

// The toothed outline: straight flanks narrowing to a flat, slightly rounded tip.
void teethOutline(cairo_t* cr) {
  const double pitch = 2 * kPi / kTeeth;
  const double root_half = pitch * 0.27;
  const double tip_half = pitch * 0.15;
  cairo_new_sub_path(cr);
  for (int i = 0; i < kTeeth; ++i) {
    const double a = i * pitch - kPi / 2;
    polar(cr, kRootRadius, a - root_half, i == 0);
    polar(cr, kTipRadius - 0.9, a - tip_half - 0.012, false);
    cairo_arc(cr, kCentre, kCentre, kTipRadius, a - tip_half + 0.02, a + tip_half - 0.02);
    polar(cr, kTipRadius - 0.9, a + tip_half + 0.012, false);
    polar(cr, kRootRadius, a + root_half, false);
    cairo_arc(cr, kCentre, kCentre, kRootRadius, a + root_half, a + pitch - root_half);
  }
  cairo_close_path(cr);
}

// The bore with a key slot at the top.
void bore(cairo_t* cr) {
  const double slot_half = 1.2;
  const double slot_top = kCentre - 6.2;
  const double edge = std::asin(slot_half / kBoreRadius);
  cairo_new_sub_path(cr);
  cairo_move_to(cr, kCentre - slot_half, slot_top);
  cairo_line_to(cr, kCentre + slot_half, slot_top);
  cairo_arc(cr, kCentre, kCentre, kBoreRadius, -kPi / 2 + edge, 1.5 * kPi - edge);
  cairo_close_path(cr);
}

void lighteningHoles(cairo_t* cr) {
  for (int i = 0; i < 5; ++i) {
    const double a = i * 2 * kPi / 5 - kPi / 2 + kPi / 5;
    circle(cr, kCentre + kLighteningOrbit * std::cos(a), kCentre + kLighteningOrbit * std::sin(a),
           kLighteningRadius);
  }
}

// The whole silhouette, holes cut out (even-odd).
void silhouette(cairo_t* cr) {
  cairo_new_path(cr);
  teethOutline(cr);
  lighteningHoles(cr);
  bore(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
}

// A diagonal light: `near` at the top left, `far` at the bottom right.
cairo_pattern_t* diagonal(double near_grey, double far_grey, double alpha = 1.0) {
  cairo_pattern_t* p =
      cairo_pattern_create_linear(kCentre - 26, kCentre - 26, kCentre + 26, kCentre + 26);
  cairo_pattern_add_color_stop_rgba(p, 0, near_grey * 0.97, near_grey * 0.99,
                                    std::min(1.0, near_grey * 1.04), alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, far_grey * 0.96, far_grey * 0.99,
                                    std::min(1.0, far_grey * 1.06), alpha);
  return p;
}

void paintWith(cairo_t* cr, cairo_pattern_t* pattern) {
  cairo_set_source(cr, pattern);
  cairo_pattern_destroy(pattern);
}

// Turned metal: fine highlights that sweep round the centre, brightest towards the light.
void turnedSheen(cairo_t* cr, double strength) {
  const int wedges = 240;
  for (int i = 0; i < wedges; ++i) {
    const double a0 = i * 2 * kPi / wedges;
    const double a1 = (i + 1) * 2 * kPi / wedges;
    const double mid = (a0 + a1) / 2;
    const double lobe = std::pow(std::abs(std::cos(mid + kPi / 4)), 6.0);
    const double grain = 0.5 + 0.5 * std::sin(mid * 37.0) * std::sin(mid * 11.0);
    cairo_move_to(cr, kCentre, kCentre);
    cairo_arc(cr, kCentre, kCentre, kTipRadius + 2, a0, a1 + 0.002);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, strength * (0.75 * lobe + 0.08 * grain));
    cairo_fill(cr);
  }
}

void ring(cairo_t* cr, double outer, double inner) {
  cairo_new_path(cr);
  circle(cr, kCentre, kCentre, outer);
  circle(cr, kCentre, kCentre, inner);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
}

void strokeCircle(cairo_t* cr, double radius, double width, cairo_pattern_t* pattern) {
  cairo_new_path(cr);
  circle(cr, kCentre, kCentre, radius);
  cairo_set_line_width(cr, width);
  paintWith(cr, pattern);
  cairo_stroke(cr);
}

void drawCog(cairo_t* cr) {
  // Body: steel, lit from the top left.
  silhouette(cr);
  paintWith(cr, diagonal(0.88, 0.34));
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip(cr);
  turnedSheen(cr, 0.42);

  // Bevel along the teeth: a bright upper-left lip and a shaded lower-right one.
  silhouette(cr);
  cairo_set_line_width(cr, 2.2);
  paintWith(cr, diagonal(0.97, 0.22, 0.85));
  cairo_stroke(cr);

  // The web sits lower than the rim and the hub: darker, lit the other way at its walls.
  ring(cr, kWebOuter, kHubRadius);
  paintWith(cr, diagonal(0.42, 0.62, 0.75));
  cairo_fill(cr);
  strokeCircle(cr, kWebOuter, 1.6, diagonal(0.12, 0.92, 0.8));
  strokeCircle(cr, kHubRadius + 0.5, 1.4, diagonal(0.20, 0.55, 0.55));

  // The hub: raised, with its own turned face and a bright rim.
  cairo_new_path(cr);
  circle(cr, kCentre, kCentre, kHubRadius);
  paintWith(cr, diagonal(0.92, 0.42));
  cairo_fill(cr);
  cairo_save(cr);
  cairo_new_path(cr);
  circle(cr, kCentre, kCentre, kHubRadius);
  cairo_clip(cr);
  turnedSheen(cr, 0.5);
  cairo_restore(cr);
  strokeCircle(cr, kHubRadius - 0.6, 1.2, diagonal(1.0, 0.30, 0.8));
  strokeCircle(cr, 7.4, 0.6, diagonal(0.35, 0.95, 0.45));

  // Walls of the holes: shade on the lit side, catch light on the far side.
  cairo_new_path(cr);
  bore(cr);
  lighteningHoles(cr);
  cairo_set_line_width(cr, 1.8);
  paintWith(cr, diagonal(0.15, 0.95, 0.8));
  cairo_stroke(cr);
  cairo_restore(cr);

  // A dark edge so the cog reads on the white stage.
  silhouette(cr);
  cairo_set_line_width(cr, 0.7);
  cairo_set_source_rgba(cr, 0.17, 0.19, 0.21, 0.9);
  cairo_stroke(cr);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_cog COLOUR.jpg ALPHA.png\n");
    return 2;
  }
  try {
    art::Canvas large(kSize * kOversample, kSize * kOversample);
    cairo_scale(large.cr(), kOversample, kOversample);
    drawCog(large.cr());
    art::checkCairo(large.cr(), "drawing the cog");
    const art::Canvas cog = art::shrink(large, kOversample);
    art::writeJpeg(cog, argv[1], 92);
    art::writeAlphaPng(cog, argv[2]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make_cog: %s\n", e.what());
    return 1;
  }
  return 0;
}
