// make_game_background OUT.jpg: the backdrop of the title and game screens, 916 x 1371,
// shown at 320 x 480. Drawn in stage units, in four bands from the top:
//   concrete   (0 to 140)   under the counters, the title plate and the title instructions;
//              dark enough for white text
//   key rows   (140 to 232) a grey gradient with rows of little key silhouettes in magenta,
//              lime and yellow, behind the lock's lower half and the key at rest
//   workbench  (232 to 404) dark grey at the left to light grey at the right, behind the
//              cutting machine and the start button
//   floor      (404 to 480) a darker grey gradient under the button row and the credits
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>

#include "canvas.h"
#include "noise.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kWidth = 916;
constexpr int kHeight = 1371;
constexpr double kStageWidth = 320.0;
constexpr double kStageHeight = 480.0;

constexpr double kKeyRowsTop = 140.0;
constexpr double kWorkbenchTop = 232.0;
constexpr double kFloorTop = 404.0;

struct Rgb {
  double r, g, b;
};

Rgb mix(const Rgb& a, const Rgb& b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb scaled(const Rgb& c, double k) { return {c.r * k, c.g * k, c.b * k}; }

// Concrete: broad cloudy patches, a finer mottle and sand-like grain, slightly warm.
Rgb concrete(double u, double v) {
  const double cloud = art::fractalNoise(u / 55.0, v / 55.0, 4, 0.55, 11);
  const double mottle = art::fractalNoise(u / 7.0, v / 7.0, 3, 0.5, 12);
  const double sand = art::valueNoise(u * 2.2, v * 2.2, 13);
  const double shade = 0.84 + 0.30 * (cloud - 0.5) + 0.12 * (mottle - 0.5) + 0.08 * (sand - 0.5);
  // Darker towards the top edge, so the counters' white text stands out.
  const double top = 0.80 + 0.20 * std::min(1.0, v / 80.0);
  return scaled({0.365, 0.365, 0.360}, shade * top);
}

Rgb keyRows(double v) {
  const double t = (v - kKeyRowsTop) / (kWorkbenchTop - kKeyRowsTop);
  return mix({0.64, 0.66, 0.68}, {0.47, 0.49, 0.51}, t);
}

// Left to right, with faint horizontal brushing.
Rgb workbench(double u, double v) {
  const double t = u / kStageWidth;
  const Rgb base = mix({0.20, 0.215, 0.23}, {0.76, 0.775, 0.79}, std::pow(t, 0.9));
  const double brush = art::fractalNoise(u / 40.0, v * 1.6, 3, 0.5, 21);
  return scaled(base, 0.97 + 0.06 * (brush - 0.5));
}

Rgb floorBand(double v) {
  const double t = (v - kFloorTop) / (kStageHeight - kFloorTop);
  return mix({0.31, 0.33, 0.35}, {0.15, 0.16, 0.17}, std::pow(t, 0.8));
}

// The base colour of every pixel, band by band.
void paintBands(const art::Canvas& canvas) {
  for (int y = 0; y < canvas.height(); ++y) {
    const double v = (y + 0.5) * kStageHeight / canvas.height();
    for (int x = 0; x < canvas.width(); ++x) {
      const double u = (x + 0.5) * kStageWidth / canvas.width();
      Rgb c;
      if (v < kKeyRowsTop) {
        c = concrete(u, v);
      } else if (v < kWorkbenchTop) {
        c = keyRows(v);
      } else if (v < kFloorTop) {
        c = workbench(u, v);
      } else {
        c = floorBand(v);
      }
      art::storeOpaque(canvas.row(y) + static_cast<ptrdiff_t>(x) * 4, c.r, c.g, c.b);
    }
  }
  cairo_surface_mark_dirty(canvas.surface());
}

// Air holes and a few hairline cracks in the concrete.
void concreteDetail(cairo_t* cr) {
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, kStageWidth, kKeyRowsTop);
  cairo_clip(cr);
  art::Scatter scatter(7);
  for (int i = 0; i < 520; ++i) {
    const double x = scatter.between(0, kStageWidth);
    const double y = scatter.between(0, kKeyRowsTop);
    const double r = 0.18 + 0.9 * std::pow(scatter.next(), 3.0);
    // The hole's shadowed upper half and its lit lower lip.
    cairo_new_path(cr);
    cairo_arc(cr, x, y + r * 0.25, r * 0.95, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.10);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    cairo_set_source_rgba(cr, 0.08, 0.08, 0.08, 0.45);
    cairo_fill(cr);
  }
  for (int crack = 0; crack < 4; ++crack) {
    double x = scatter.between(20, 300);
    double y = scatter.between(5, 130);
    double heading = scatter.between(0, 2 * kPi);
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    const int steps = 10 + static_cast<int>(scatter.next() * 14);
    for (int s = 0; s < steps; ++s) {
      heading += scatter.between(-0.7, 0.7);
      const double length = scatter.between(1.2, 3.5);
      x += length * std::cos(heading);
      y += length * std::sin(heading);
      cairo_line_to(cr, x, y);
    }
    cairo_set_line_width(cr, 0.35);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.08);
    cairo_save(cr);
    cairo_translate(cr, 0, 0.35);
    cairo_stroke_preserve(cr);
    cairo_restore(cr);
    cairo_set_source_rgba(cr, 0.06, 0.06, 0.06, 0.35);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

// A little key, bow at the left, the cuts along the lower edge of the blade; `length` in
// stage pixels.
void keyPath(cairo_t* cr, double length) {
  const double l = length;
  cairo_new_path(cr);
  // Bow with its hole.
  cairo_arc(cr, 0.2 * l, 0, 0.2 * l, 0, 2 * kPi);
  cairo_close_path(cr);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0.14 * l, 0, 0.07 * l, 0, 2 * kPi);
  cairo_close_path(cr);
  // Collar, blade and the cuts.
  const double outline[][2] = {{0.36, -0.12}, {0.43, -0.12}, {0.43, -0.08}, {0.95, -0.08},
                               {1.0, -0.02},  {0.93, 0.07},  {0.88, 0.07},  {0.84, 0.15},
                               {0.79, 0.15},  {0.75, 0.09},  {0.70, 0.09},  {0.66, 0.16},
                               {0.60, 0.16},  {0.56, 0.11},  {0.51, 0.11},  {0.48, 0.16},
                               {0.43, 0.16},  {0.43, 0.12},  {0.36, 0.12}};
  cairo_new_sub_path(cr);
  for (const auto& point : outline) {
    cairo_line_to(cr, point[0] * l, point[1] * l);
  }
  cairo_close_path(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
}

// The groove along the blade.
void keyGroove(cairo_t* cr, double length) {
  cairo_new_path(cr);
  cairo_move_to(cr, 0.46 * length, 0.0);
  cairo_line_to(cr, 0.92 * length, 0.0);
}

void keySilhouettes(cairo_t* cr) {
  const Rgb colours[] = {{0.80, 0.20, 0.44}, {0.62, 0.80, 0.20}, {0.96, 0.80, 0.18}};
  const double rows[] = {157.0, 186.0, 215.0};
  const double key_length = 17.0;
  const double spacing = 27.0;
  int colour = 0;
  for (int row = 0; row < 3; ++row) {
    const double tilt = (row % 2 == 0 ? -1 : 1) * 0.35;
    const double offset = row % 2 == 0 ? 4.0 : 4.0 + spacing / 2;
    colour = row;
    for (int slot = 0; slot < 14; ++slot) {
      const double x = offset - spacing + slot * spacing;
      const Rgb& c = colours[colour % 3];
      colour++;
      for (int pass = 0; pass < 3; ++pass) {
        cairo_save(cr);
        // Shadow, body, then a thin light edge along the top.
        const double dy = pass == 0 ? 0.8 : 0.0;
        cairo_translate(cr, x + (pass == 0 ? 0.5 : 0.0), rows[row] + dy);
        cairo_rotate(cr, tilt);
        cairo_translate(cr, -key_length / 2, 0);
        keyPath(cr, key_length);
        if (pass == 0) {
          cairo_set_source_rgba(cr, 0.1, 0.1, 0.12, 0.35);
          cairo_fill(cr);
        } else if (pass == 1) {
          cairo_pattern_t* shade = cairo_pattern_create_linear(0, -4, 0, 4);
          cairo_pattern_add_color_stop_rgb(shade, 0, std::min(1.0, c.r * 1.15),
                                           std::min(1.0, c.g * 1.15), std::min(1.0, c.b * 1.15));
          cairo_pattern_add_color_stop_rgb(shade, 1, c.r * 0.82, c.g * 0.82, c.b * 0.82);
          cairo_set_source(cr, shade);
          cairo_pattern_destroy(shade);
          cairo_fill(cr);
        } else {
          cairo_set_line_width(cr, 0.35);
          cairo_set_source_rgba(cr, 0.1, 0.1, 0.1, 0.25);
          cairo_stroke(cr);
          keyGroove(cr, key_length);
          cairo_set_line_width(cr, 0.45);
          cairo_set_source_rgba(cr, 0.0, 0.0, 0.0, 0.18);
          cairo_stroke(cr);
        }
        cairo_restore(cr);
      }
    }
  }
}

void horizontalShade(cairo_t* cr, double top, double bottom, double top_alpha, double bottom_alpha,
                     double grey) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, top, 0, bottom);
  cairo_pattern_add_color_stop_rgba(p, 0, grey, grey, grey, top_alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, grey, grey, grey, bottom_alpha);
  cairo_rectangle(cr, 0, top, kStageWidth, bottom - top);
  cairo_set_source(cr, p);
  cairo_pattern_destroy(p);
  cairo_fill(cr);
}

void line(cairo_t* cr, double y, double width, double grey, double alpha) {
  cairo_new_path(cr);
  cairo_move_to(cr, 0, y);
  cairo_line_to(cr, kStageWidth, y);
  cairo_set_line_width(cr, width);
  cairo_set_source_rgba(cr, grey, grey, grey, alpha);
  cairo_stroke(cr);
}

// Where the bands meet: the concrete's lit edge and its shadow, steel strips under the key
// rows and above the floor.
void seams(cairo_t* cr) {
  horizontalShade(cr, kKeyRowsTop, kKeyRowsTop + 7, 0.45, 0.0, 0.0);
  line(cr, kKeyRowsTop - 0.6, 1.2, 0.75, 0.35);
  line(cr, kKeyRowsTop - 1.5, 0.6, 0.0, 0.25);

  horizontalShade(cr, kWorkbenchTop - 2.4, kWorkbenchTop + 1.2, 0.0, 0.0, 1.0);
  line(cr, kWorkbenchTop - 1.2, 2.4, 0.52, 1.0);
  line(cr, kWorkbenchTop - 2.1, 0.6, 0.9, 0.8);
  line(cr, kWorkbenchTop + 0.3, 0.6, 0.1, 0.8);
  horizontalShade(cr, kWorkbenchTop + 0.6, kWorkbenchTop + 6, 0.35, 0.0, 0.0);

  line(cr, kFloorTop - 1.2, 2.4, 0.42, 1.0);
  line(cr, kFloorTop - 2.1, 0.6, 0.85, 0.7);
  line(cr, kFloorTop + 0.3, 0.6, 0.05, 0.8);
  horizontalShade(cr, kFloorTop + 0.6, kFloorTop + 8, 0.45, 0.0, 0.0);
}

// A faint darkening at the sides and a grain over everything, so that nothing bands.
void finish(const art::Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  cairo_pattern_t* vignette = cairo_pattern_create_radial(kStageWidth / 2, kStageHeight / 2, 120,
                                                          kStageWidth / 2, kStageHeight / 2, 330);
  cairo_pattern_add_color_stop_rgba(vignette, 0, 0, 0, 0, 0.0);
  cairo_pattern_add_color_stop_rgba(vignette, 1, 0, 0, 0, 0.22);
  cairo_set_source(cr, vignette);
  cairo_pattern_destroy(vignette);
  cairo_paint(cr);
  cairo_surface_flush(canvas.surface());

  for (int y = 0; y < canvas.height(); ++y) {
    for (int x = 0; x < canvas.width(); ++x) {
      const double grain = (art::latticeValue(x, y, 99) - 0.5) * 5.0;
      unsigned char* p = canvas.row(y) + static_cast<ptrdiff_t>(x) * 4;
      for (int c = 0; c < 3; ++c) {
        p[c] = static_cast<unsigned char>(std::clamp(p[c] + grain, 0.0, 255.0));
      }
    }
  }
  cairo_surface_mark_dirty(canvas.surface());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_game_background OUT.jpg\n");
    return 2;
  }
  try {
    art::Canvas canvas(kWidth, kHeight);
    paintBands(canvas);
    cairo_t* cr = canvas.cr();
    cairo_scale(cr, kWidth / kStageWidth, kHeight / kStageHeight);
    concreteDetail(cr);
    keySilhouettes(cr);
    seams(cr);
    cairo_identity_matrix(cr);
    cairo_scale(cr, kWidth / kStageWidth, kHeight / kStageHeight);
    finish(canvas);
    art::checkCairo(cr, "drawing the game background");
    art::writeJpeg(canvas, argv[1], 90);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make_game_background: %s\n", e.what());
    return 1;
  }
  return 0;
}
