// The committed pictures: sizes, the cog's soft alpha, and that the backdrops leave room for
// what the screens draw over them.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "jpeg/error_glue.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kStageWidth = 320.0;
constexpr double kStageHeight = 480.0;

// VORTAMEL_ART_DIR is a string macro the build must define; every picture is read from that
// directory.
std::string artPath(const std::string& name) { return std::string(VORTAMEL_ART_DIR) + "/" + name; }

// Decoded pixels, row after row, `components` bytes per pixel; at() does no bounds check.
struct Image {
  int width = 0;
  int height = 0;
  int components = 0;
  std::vector<uint8_t> pixels;  // RGB rows
  [[nodiscard]] uint8_t at(int x, int y, int c) const {
    return pixels[(static_cast<size_t>(y) * width + x) * components + c];
  }
  // Rec. 709 weights applied straight to the sRGB bytes, so the result runs from 0 to 255 like the
  // channels.
  [[nodiscard]] double luminance(int x, int y) const {
    return 0.2126 * at(x, y, 0) + 0.7152 * at(x, y, 1) + 0.0722 * at(x, y, 2);
  }
};

// Decodes a whole JPEG; an empty image when the file is missing or broken.
Image readJpeg(const std::string& path) {
  Image image;
  std::unique_ptr<std::FILE, decltype(&std::fclose)> file(std::fopen(path.c_str(), "rb"),
                                                          &std::fclose);
  if (!file) {
    return image;
  }
  jpeg_decompress_struct info{};
  jpeg::ErrorGlue errors;
  info.err = jpeg::attach(errors);
  // libjpeg reports a fatal error by jumping back here through the error glue; the half-filled
  // image is dropped and an empty one returned, which callers treat as missing or broken.
  if (setjmp(errors.jump)) {
    jpeg_destroy_decompress(&info);
    return Image{};
  }
  jpeg_create_decompress(&info);
  jpeg_stdio_src(&info, file.get());
  jpeg_read_header(&info, TRUE);
  // Must be set after the header is read and before decompression starts, for libjpeg to honour
  // it.
  info.out_color_space = JCS_RGB;
  jpeg_start_decompress(&info);
  image.width = static_cast<int>(info.output_width);
  image.height = static_cast<int>(info.output_height);
  image.components = info.output_components;
  image.pixels.resize(static_cast<size_t>(image.width) * image.height * image.components);
  // Each call decodes one row and advances output_scanline, which also gives that row's offset in
  // the buffer.
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = image.pixels.data() +
                   static_cast<size_t>(info.output_scanline) * image.width * image.components;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return image;
}

// A greyscale PNG as one byte a pixel; empty when unreadable.
struct Plane {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> values;
  [[nodiscard]] uint8_t at(int x, int y) const {
    return values[static_cast<size_t>(y) * width + x];
  }
};

// A missing or broken file gives an error surface from Cairo, not a null pointer, so the status
// check covers both.
Plane readGreyPng(const std::string& path) {
  Plane plane;
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create_from_png(path.c_str()), cairo_surface_destroy);
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
    return plane;
  }
  plane.width = cairo_image_surface_get_width(surface.get());
  plane.height = cairo_image_surface_get_height(surface.get());
  const bool a8 = cairo_image_surface_get_format(surface.get()) == CAIRO_FORMAT_A8;
  const unsigned char* data = cairo_image_surface_get_data(surface.get());
  const int stride = cairo_image_surface_get_stride(surface.get());
  for (int y = 0; y < plane.height; ++y) {
    for (int x = 0; x < plane.width; ++x) {
      // Grey PNGs come in as RGB24; the grey level is in every colour byte.
      plane.values.push_back(a8 ? data[y * stride + x] : data[y * stride + x * 4 + 1]);
    }
  }
  return plane;
}

// --- Sizes -------------------------------------------------------------------------------

struct PictureCase {
  const char* file;
  int width, height;
};

class PictureSize : public testing::TestWithParam<PictureCase> {};

TEST_P(PictureSize, DecodesAsColourJpegOfItsSize) {
  const Image image = readJpeg(artPath(GetParam().file));
  ASSERT_FALSE(image.pixels.empty()) << GetParam().file << " is missing or not a JPEG";
  EXPECT_EQ(image.width, GetParam().width);
  EXPECT_EQ(image.height, GetParam().height);
  EXPECT_EQ(image.components, 3);
}

// The name generator cuts the file name at its first dot, so the cases are named cog, intro_page
// and game_background.
INSTANTIATE_TEST_SUITE_P(Pictures, PictureSize,
                         testing::Values(PictureCase{"cog.jpg", 64, 64},
                                         PictureCase{"intro_page.jpg", 1206, 1718},
                                         PictureCase{"game_background.jpg", 916, 1371}),
                         [](const testing::TestParamInfo<PictureCase>& param) {
                           std::string name = param.param.file;
                           return name.substr(0, name.find('.'));
                         });

// --- The cog -----------------------------------------------------------------------------

class Cog : public testing::Test {
 protected:
  // A fatal failure in SetUp skips the test body, so the fixed 0 to 63 indexing below only runs on
  // a 64 x 64 alpha plane.
  void SetUp() override {
    colour_ = readJpeg(artPath("cog.jpg"));
    alpha_ = readGreyPng(artPath("cog_alpha.png"));
    ASSERT_EQ(alpha_.width, 64);
    ASSERT_EQ(alpha_.height, 64);
    ASSERT_EQ(colour_.width, 64);
  }
  // Samples the alpha at a polar point around (32, 32), flooring to a pixel and clamping to the
  // image; radius 22 at angle 0 reads pixel (54, 32).
  [[nodiscard]] uint8_t alphaAtRadius(double radius, double angle) const {
    const int x = std::clamp(static_cast<int>(std::floor(32.0 + radius * std::cos(angle))), 0, 63);
    const int y = std::clamp(static_cast<int>(std::floor(32.0 + radius * std::sin(angle))), 0, 63);
    return alpha_.at(x, y);
  }
  Image colour_;
  Plane alpha_;
};

// Each 6 x 6 corner block must be fully transparent, and so must the pixel just below the centre.
TEST_F(Cog, CornersAndBoreAreTransparent) {
  for (int y = 0; y < 6; ++y) {
    for (int x = 0; x < 6; ++x) {
      EXPECT_EQ(alpha_.at(x, y), 0) << x << "," << y;
      EXPECT_EQ(alpha_.at(63 - x, y), 0) << 63 - x << "," << y;
      EXPECT_EQ(alpha_.at(x, 63 - y), 0) << x << "," << 63 - y;
      EXPECT_EQ(alpha_.at(63 - x, 63 - y), 0) << 63 - x << "," << 63 - y;
    }
  }
  EXPECT_EQ(alpha_.at(32, 33), 0) << "the bore should show the ground through it";
}

TEST_F(Cog, BodyIsOpaque) {
  // Radius 22 lies between make_cog's web edge (19.6) and tooth roots (24.2), so every 10 degrees
  // it should meet solid rim.
  for (int i = 0; i < 36; ++i) {
    const double angle = i * 2 * kPi / 36;
    EXPECT_EQ(alphaAtRadius(22.0, angle), 255) << "rim at " << i * 10 << " degrees";
  }
}

// From outside inwards along each ray, the alpha climbs from 0 to 255 through at least one
// value in between: the edge is soft all round.
TEST_F(Cog, EdgeIsSoftAllRound) {
  // Each ray starts at radius 31.9, just past the tooth tips, and steps in by 0.25 down to 18.15,
  // stopping at the first fully opaque pixel; soft means some alpha between 0 and 255 was seen
  // before it.
  for (int i = 0; i < 90; ++i) {
    const double angle = i * 2 * kPi / 90;
    bool soft = false;
    bool reached_opaque = false;
    for (int step = 0; step < 56; ++step) {
      const uint8_t a = alphaAtRadius(31.9 - 0.25 * step, angle);
      if (a == 255) {
        reached_opaque = true;
        break;
      }
      soft = soft || a > 0;
    }
    EXPECT_TRUE(reached_opaque) << "no opaque body on the ray at " << i * 4 << " degrees";
    EXPECT_TRUE(soft) << "a hard edge on the ray at " << i * 4 << " degrees";
  }
}

// The colour is premultiplied by the alpha (black where transparent), as the movie's
// picture-with-alpha format expects; JPEG may stray a little.
TEST_F(Cog, ColourIsPremultiplied) {
  // Starting at 0 means colour below alpha is ignored; only colour above alpha, which no
  // premultiplied pixel can have, counts.
  int worst = 0;
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      for (int c = 0; c < 3; ++c) {
        worst = std::max(worst, colour_.at(x, y, c) - alpha_.at(x, y));
      }
    }
  }
  EXPECT_LE(worst, 24) << "colour above alpha by " << worst;
}

// --- The backdrops -----------------------------------------------------------------------

// Mean luminance of a stage rectangle, and its darkest and brightest 4 x 4 stage-pixel cell.
struct RegionStats {
  double mean = 0.0;
  double darkest_cell = 255.0;
  double brightest_cell = 0.0;
  double darkest_pixel = 255.0;
};

// Works in stage coordinates: sx and sy turn stage pixels into image pixels (1206 / 320 is about
// 3.77 for the intro page), and each 4 x 4 stage cell covers the truncated image span. Only whole
// cells inside the rectangle count; for y from 145 to 288 the last cell starts at 281, leaving
// rows 285 to 288 out. The mean is taken over cell means, not over pixels.
RegionStats stats(const Image& image, double x0, double y0, double x1, double y1) {
  const double sx = image.width / kStageWidth;
  const double sy = image.height / kStageHeight;
  RegionStats out;
  double total = 0.0;
  int count = 0;
  for (double cy = y0; cy + 4 <= y1; cy += 4) {
    for (double cx = x0; cx + 4 <= x1; cx += 4) {
      double cell = 0.0;
      int n = 0;
      for (int y = static_cast<int>(cy * sy); y < static_cast<int>((cy + 4) * sy); ++y) {
        for (int x = static_cast<int>(cx * sx); x < static_cast<int>((cx + 4) * sx); ++x) {
          const double l = image.luminance(x, y);
          cell += l;
          out.darkest_pixel = std::min(out.darkest_pixel, l);
          ++n;
        }
      }
      cell /= n;
      total += cell;
      ++count;
      out.darkest_cell = std::min(out.darkest_cell, cell);
      out.brightest_cell = std::max(out.brightest_cell, cell);
    }
  }
  out.mean = total / count;
  return out;
}

// The page as a whole must be pale, with even its darkest pixel no darker than light grey.
TEST(IntroPage, PalePageWithGreyWordsAndACalmMiddle) {
  const Image page = readJpeg(artPath("intro_page.jpg"));
  ASSERT_FALSE(page.pixels.empty());
  const RegionStats whole = stats(page, 0, 0, 320, 480);
  EXPECT_GT(whole.mean, 225.0) << "not a pale page";
  EXPECT_GT(whole.darkest_pixel, 150.0) << "the words should stay light grey";

  // A cell darker than 225 above and below the middle shows that words are printed there.
  const RegionStats top = stats(page, 0, 0, 320, 140);
  const RegionStats bottom = stats(page, 0, 292, 320, 480);
  EXPECT_LT(top.darkest_cell, 225.0) << "no words above the logotype";
  EXPECT_LT(bottom.darkest_cell, 225.0) << "no words below the tagline";

  // Where the logotype, its arrowheads and the tagline stand: paper only.
  const RegionStats middle = stats(page, 0, 145, 320, 288);
  // The middle band needs no dark pixel and an even tone, a spread of under 20 between its darkest
  // and brightest cells.
  EXPECT_GT(middle.darkest_pixel, 215.0);
  EXPECT_LT(middle.brightest_cell - middle.darkest_cell, 20.0);
}

// White text needs a ground no brighter than about sRGB 118 to keep 4.5:1 contrast.
constexpr double kDarkEnoughForWhite = 118.0;

TEST(GameBackground, WhiteTextReadsOnTopAndBottomBands) {
  const Image ground = readJpeg(artPath("game_background.jpg"));
  ASSERT_FALSE(ground.pixels.empty());
  struct Region {
    const char* what;
    double x0, y0, x1, y1;
  };
  // The regions may overlap; each is checked on its own, and every one of its cells must be darker
  // than the white-text limit.
  const Region regions[] = {
      {"counters", 0, 8, 320, 64},
      {"title screen instructions", 4, 12, 316, 136},
      {"credits", 80, 420, 240, 466},
      {"button row", 0, 436, 320, 478},
  };
  for (const Region& r : regions) {
    const RegionStats s = stats(ground, r.x0, r.y0, r.x1, r.y1);
    EXPECT_LT(s.brightest_cell, kDarkEnoughForWhite) << r.what;
  }
}

TEST(GameBackground, KeyRowsHoldMagentaLimeAndYellow) {
  const Image ground = readJpeg(artPath("game_background.jpg"));
  ASSERT_FALSE(ground.pixels.empty());
  int magenta = 0, lime = 0, yellow = 0, outside = 0;
  for (int y = 0; y < ground.height; ++y) {
    const double stage_y = y * kStageHeight / ground.height;
    for (int x = 0; x < ground.width; ++x) {
      const int r = ground.at(x, y, 0), g = ground.at(x, y, 1), b = ground.at(x, y, 2);
      // Thresholds pick strongly saturated pixels only: magenta has red well above green, lime has
      // green well above blue, and yellow has red and green both high with blue far below red.
      const bool is_magenta = r > 150 && r > g + 80 && b > g;
      const bool is_lime = g > 140 && g > b + 80 && r > 100 && g > r;
      const bool is_yellow = r > 180 && g > 150 && b < r - 100;
      // Rows between stage y 140 and 232 must hold over 1000 pixels of each colour, and rows
      // outside that band none at all.
      const bool in_band = stage_y >= 140 && stage_y < 232;
      if (!in_band) {
        outside += is_magenta || is_lime || is_yellow;
        continue;
      }
      magenta += is_magenta;
      lime += is_lime;
      yellow += is_yellow;
    }
  }
  EXPECT_GT(magenta, 1000);
  EXPECT_GT(lime, 1000);
  EXPECT_GT(yellow, 1000);
  EXPECT_EQ(outside, 0) << "coloured keys outside their band";
}

TEST(GameBackground, WorkbenchShadesFromDarkLeftToLightRight) {
  const Image ground = readJpeg(artPath("game_background.jpg"));
  ASSERT_FALSE(ground.pixels.empty());
  double previous = 0.0;
  // Eight 40-pixel-wide columns across stage y 250 to 390; each column's mean must be brighter
  // than the one to its left.
  for (int column = 0; column < 8; ++column) {
    const double x = 40.0 * column;
    const double mean = stats(ground, x, 250, x + 40, 390).mean;
    EXPECT_GT(mean, previous) << "not lighter at stage x " << x;
    previous = mean;
  }
  // Besides rising step by step, the rightmost column must be more than 90 levels brighter than
  // the leftmost.
  EXPECT_GT(stats(ground, 280, 250, 320, 390).mean - stats(ground, 0, 250, 40, 390).mean, 90.0);
}

}  // namespace
