// make_intro_page OUT.jpg: the intro's backdrop, 1206 x 1718, shown at 320 x 480. A pale
// paper page with the word for "game" in fifteen languages and scripts, in light grey,
// pressed lightly into the paper. The middle (y 140 to 292 on the stage) stays empty for
// the logotype, its arrowheads and the tagline.
//
// Drawn in stage units. The words are shaped by Pango (HarfBuzz) so that Arabic joins,
// Hebrew runs right to left and Devanagari's vowel sign sits where it should. Fonts, all
// from Debian's free font packages (needed only to remake the picture):
//   fonts-dejavu-core, fonts-dejavu-extra   DejaVu Sans / Serif / Sans Mono / Condensed
//   fonts-noto-core                         Noto Sans, Noto Serif, Noto Naskh Arabic,
//                                           Noto Sans Hebrew, Noto Sans Devanagari
//   fonts-noto-cjk                          Noto Sans CJK JP / KR, Noto Serif CJK SC
// and libpango1.0-dev to build this program.
#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>

#include "canvas.h"
#include "noise.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kWidth = 1206;
constexpr int kHeight = 1718;
constexpr double kStageWidth = 320.0;
constexpr double kStageHeight = 480.0;

struct Word {
  const char* text;
  const char* language;  // for the reader of this table only
  const char* font;      // a Pango font description without size
  double size;           // stage pixels
  double x, y;           // centre of the ink, stage pixels
  double degrees;        // clockwise
  double grey;           // 0 black, 1 white
};

// Top block (y 8 to 138) and bottom block (y 296 to 474).
const Word kWords[] = {
    {"juego", "Spanish", "Noto Serif Italic", 46, 84, 46, -7, 0.80},
    {"لعبة", "Arabic", "Noto Naskh Arabic Bold", 30, 180, 58, 4, 0.83},
    {"ゲーム", "Japanese", "Noto Sans CJK JP Bold", 26, 262, 28, 5, 0.82},
    {"Spiel", "German", "DejaVu Sans Bold", 28, 246, 86, -9, 0.81},
    {"παιχνίδι", "Greek", "Noto Serif", 22, 70, 108, 4, 0.82},
    {"jeu", "French", "DejaVu Serif Bold", 30, 160, 114, -4, 0.84},
    {"게임", "Korean", "Noto Sans CJK KR Bold", 22, 284, 126, -6, 0.84},

    {"игра", "Russian", "Noto Serif Bold", 38, 92, 328, -6, 0.80},
    {"משחק", "Hebrew", "Noto Sans Hebrew Bold", 26, 250, 316, 8, 0.83},
    {"gioco", "Italian", "DejaVu Serif Italic", 24, 176, 366, 3, 0.82},
    {"游戏", "Chinese", "Noto Serif CJK SC Bold", 40, 264, 392, -5, 0.80},
    {"खेल", "Hindi", "Noto Sans Devanagari Bold", 32, 58, 400, 7, 0.82},
    {"jogo", "Portuguese", "DejaVu Sans Condensed Bold", 30, 150, 432, -9, 0.81},
    {"game", "English", "DejaVu Sans Mono Bold", 26, 262, 452, 4, 0.83},
    {"oyun", "Turkish", "Noto Sans Italic", 22, 46, 460, -3, 0.81},
};

// Warm off-white paper with long soft fibres and a fine tooth, lighter in the middle.
void paintPaper(const art::Canvas& canvas) {
  for (int y = 0; y < canvas.height(); ++y) {
    const double v = (y + 0.5) * kStageHeight / canvas.height();
    for (int x = 0; x < canvas.width(); ++x) {
      const double u = (x + 0.5) * kStageWidth / canvas.width();
      const double cloud = art::fractalNoise(u / 70.0, v / 70.0, 3, 0.5, 31);
      const double fibre = art::fractalNoise(u / 1.5, v / 9.0, 3, 0.6, 32);
      const double tooth = art::latticeValue(x, y, 33);
      const double dx = (u - kStageWidth / 2) / kStageWidth;
      const double dy = (v - kStageHeight * 0.45) / kStageHeight;
      const double light = 1.0 - 0.10 * (dx * dx + dy * dy) * 2.0;
      const double shade =
          light * (0.975 + 0.02 * (cloud - 0.5) + 0.012 * (fibre - 0.5) + 0.01 * (tooth - 0.5));
      art::storeOpaque(canvas.row(y) + static_cast<ptrdiff_t>(x) * 4, 0.985 * shade, 0.975 * shade,
                       0.950 * shade);
    }
  }
  cairo_surface_mark_dirty(canvas.surface());
}

using Layout = std::unique_ptr<PangoLayout, decltype(&g_object_unref)>;

Layout layoutFor(cairo_t* cr, const Word& word) {
  Layout layout(pango_cairo_create_layout(cr), g_object_unref);
  std::unique_ptr<PangoFontDescription, decltype(&pango_font_description_free)> font(
      pango_font_description_from_string(word.font), pango_font_description_free);
  pango_font_description_set_absolute_size(font.get(), word.size * PANGO_SCALE);
  pango_layout_set_font_description(layout.get(), font.get());
  pango_layout_set_text(layout.get(), word.text, -1);
  return layout;
}

// Each word pressed into the paper: a light lip below, a faint shadow above, the grey ink.
void drawWord(cairo_t* cr, const Word& word) {
  const Layout layout = layoutFor(cr, word);
  PangoRectangle ink;
  pango_layout_get_extents(layout.get(), &ink, nullptr);
  const double cx = (ink.x + ink.width / 2.0) / PANGO_SCALE;
  const double cy = (ink.y + ink.height / 2.0) / PANGO_SCALE;
  struct Pass {
    double dy, grey, alpha;
  };
  const Pass passes[] = {{0.45, 1.0, 0.9}, {-0.3, word.grey - 0.08, 0.35}, {0.0, word.grey, 1.0}};
  for (const Pass& pass : passes) {
    cairo_save(cr);
    cairo_translate(cr, word.x, word.y + pass.dy);
    cairo_rotate(cr, word.degrees * kPi / 180.0);
    cairo_move_to(cr, -cx, -cy);
    cairo_set_source_rgba(cr, pass.grey, pass.grey, pass.grey * 0.99, pass.alpha);
    pango_cairo_update_layout(cr, layout.get());
    pango_cairo_show_layout(cr, layout.get());
    cairo_restore(cr);
  }
}

// A missing font would silently fall back to another face; name it instead.
void checkFonts(cairo_t* cr) {
  for (const Word& word : kWords) {
    const Layout layout = layoutFor(cr, word);
    const std::string wanted =
        pango_font_description_get_family(pango_layout_get_font_description(layout.get()));
    if (pango_layout_get_unknown_glyphs_count(layout.get()) > 0) {
      throw std::runtime_error(std::string("no glyphs for \"") + word.text + "\" in " + word.font);
    }
    std::unique_ptr<PangoLayoutIter, decltype(&pango_layout_iter_free)> runs(
        pango_layout_get_iter(layout.get()), pango_layout_iter_free);
    do {
      const PangoLayoutRun* run = pango_layout_iter_get_run_readonly(runs.get());
      if (run == nullptr) {
        continue;
      }
      std::unique_ptr<PangoFontDescription, decltype(&pango_font_description_free)> used(
          pango_font_describe(run->item->analysis.font), pango_font_description_free);
      const std::string family = pango_font_description_get_family(used.get());
      if (family != wanted) {
        std::string message = std::string("\"") + word.text + "\" would be set in ";
        message.append(family).append(", not ").append(wanted);
        message += ": install the font packages named in make_intro_page.cpp";
        throw std::runtime_error(message);
      }
    } while (pango_layout_iter_next_run(runs.get()));
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_intro_page OUT.jpg\n");
    return 2;
  }
  try {
    art::Canvas canvas(kWidth, kHeight);
    paintPaper(canvas);
    cairo_t* cr = canvas.cr();
    cairo_scale(cr, kWidth / kStageWidth, kHeight / kStageHeight);
    std::unique_ptr<cairo_font_options_t, decltype(&cairo_font_options_destroy)> options(
        cairo_font_options_create(), cairo_font_options_destroy);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, options.get());
    checkFonts(cr);
    for (const Word& word : kWords) {
      drawWord(cr, word);
    }
    art::checkCairo(cr, "drawing the intro page");
    art::writeJpeg(canvas, argv[1], 90);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make_intro_page: %s\n", e.what());
    return 1;
  }
  return 0;
}
