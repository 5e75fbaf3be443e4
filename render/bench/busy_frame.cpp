/*
 * Builds one fixed draw list for benchmarks out of hand-made tags: two generated pictures, a
 * sixteen-glyph font, rounded rectangles with gradient and solid fills, text runs and a masked
 * copy of one run. Parts owns every tag the commands refer to. Shapes live in a deque, so each
 * reference keep hands out stays valid as more are added, and the list's bitmaps and each run's
 * font point into Parts. BusyFrame cannot be copied, and the list it returns lives as long as it
 * does.
 */
#include "render/bench/busy_frame.h"

#include <cmath>
#include <deque>

#include "render/tests/draw_test_support.h"

namespace render::bench {
namespace {

using testing::tw;

// Glyph coordinates are ems times kEm: 0.5 em is 10240 units.
constexpr double kEm = 20480;

swf::StyleChange move(double x, double y, std::uint32_t fill0, std::uint32_t fill1,
                      std::uint32_t line = 0) {
  swf::StyleChange c;
  c.moveTo = std::pair{tw(x), tw(y)};
  c.fillStyle0 = fill0;
  c.fillStyle1 = fill1;
  c.lineStyle = line;
  return c;
}

// A rounded rectangle centred on the origin, corners as single curves.
swf::DefineShape roundedRect(double w, double h, double r, const swf::FillStyle& fill,
                             std::optional<swf::LineStyle> line) {
  swf::DefineShape s;
  s.version = 3;
  s.shape.fills = {fill};
  if (line) {
    s.shape.lines = {*line};
  }
  double x0 = -w / 2, y0 = -h / 2;
  auto& rec = s.shape.records;
  // Starts on the top edge just right of the top-left corner and goes right, down, left and up,
  // with fill style 1 and, only when a line is given, line style 1.
  rec.emplace_back(move(x0 + r, y0, 0, 1, line ? 1 : 0));
  // Straight parts are the sides less two radii (80 by 40 with radius 5 gives 70 and 30); each
  // corner is one curve whose control point sits on the corner, so the deltas sum to zero and the
  // outline closes.
  rec.emplace_back(swf::StraightEdge{tw(w - 2 * r), 0});
  rec.emplace_back(swf::CurvedEdge{tw(r), 0, 0, tw(r)});
  rec.emplace_back(swf::StraightEdge{0, tw(h - 2 * r)});
  rec.emplace_back(swf::CurvedEdge{0, tw(r), -tw(r), 0});
  rec.emplace_back(swf::StraightEdge{-tw(w - 2 * r), 0});
  rec.emplace_back(swf::CurvedEdge{-tw(r), 0, 0, -tw(r)});
  rec.emplace_back(swf::StraightEdge{0, -tw(h - 2 * r)});
  rec.emplace_back(swf::CurvedEdge{0, -tw(r), tw(r), 0});
  return s;
}

// A glyph like a round letter: an outline of eight curves and a hole that
// runs the other way.
swf::Shape roundGlyph(double width) {
  swf::Shape g;
  auto units = [](double em) { return static_cast<swf::Twips>(std::lround(em * kEm)); };
  auto ring = [&](double cx, double cy, double rx, double ry, double turn) {
    swf::StyleChange c;
    c.moveTo = std::pair{units(cx + rx), units(cy)};
    c.fillStyle1 = 1;
    g.records.emplace_back(c);
    swf::Twips atX = units(cx + rx), atY = units(cy);
    for (int i = 1; i <= 8; ++i) {
      // Eight arcs of 45 degrees; a turn of -1 runs them the other way. The control point lies at
      // the arc's middle angle pushed out by 1/cos(pi/8), where the tangents at both ends meet.
      double a = turn * i * M_PI / 4, mid = a - turn * M_PI / 8;
      swf::Twips ctrlX = units(cx + rx * std::cos(mid) / std::cos(M_PI / 8));
      swf::Twips ctrlY = units(cy + ry * std::sin(mid) / std::cos(M_PI / 8));
      swf::Twips toX = units(cx + rx * std::cos(a)), toY = units(cy + ry * std::sin(a));
      // Deltas are taken between rounded positions, so rounding never accumulates and the eighth
      // curve lands on the starting point.
      g.records.emplace_back(swf::CurvedEdge{ctrlX - atX, ctrlY - atY, toX - ctrlX, toY - ctrlY});
      atX = toX;
      atY = toY;
    }
  };
  // Outline 0.7 em tall centred 0.35 em above the baseline; the hole is half as wide and runs in
  // the other direction.
  ring(width / 2, -0.35, width / 2, 0.35, 1);
  ring(width / 2, -0.35, width / 4, 0.2, -1);
  return g;
}

swf::FillStyle linear(swf::Rgba a, swf::Rgba b, double widthPx, double cx, double cy) {
  swf::FillStyle f;
  f.type = swf::FillType::LinearGradient;
  // Stretches the gradient's 32768-unit square to widthPx pixels of 20 twips each: 40 px gives a
  // scale of 800/32768.
  f.matrix = testing::fillMatrix(widthPx * 20 / 32768, widthPx * 20 / 32768, cx, cy);
  f.gradient.records = {{0, a}, {255, b}};
  return f;
}

swf::FillStyle radial(swf::Rgba a, swf::Rgba b, double radiusPx) {
  swf::FillStyle f;
  f.type = swf::FillType::RadialGradient;
  f.matrix = testing::fillMatrix(radiusPx * 20 / 16384, radiusPx * 20 / 16384, 0, 0);
  // Colour a at the centre and the rim with b halfway out, so the fill shows a ring.
  f.gradient.records = {{0, a}, {128, b}, {255, a}};
  return f;
}

swf::FillStyle picture(std::uint16_t id, double pixelScale, double tx, double ty) {
  swf::FillStyle f;
  f.type = swf::FillType::ClippedBitmap;
  f.bitmapId = id;
  // 20 twips per picture pixel times pixelScale: 0.5 shows the picture at half size.
  f.matrix = testing::fillMatrix(20 * pixelScale, 20 * pixelScale, tx, ty);
  return f;
}

testing::Picture noisyPicture(int w, int h, bool withHoles) {
  testing::Picture p{w, h, {}};
  p.pixels.reserve(static_cast<std::size_t>(w) * h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // A fixed pattern, the same on every run.
      auto v = static_cast<std::uint8_t>((x * 7 + y * 13 + (x * y) % 31) & 0xff);
      std::uint8_t a = 255;
      if (withHoles) {
        // Cells of 40 by 40 pixels, a third of them transparent: cells (0,0) and (2,1) are clear,
        // cell (1,0) is not.
        a = ((x / 40 + y / 40) % 3 == 0) ? 0 : 255;
      }
      p.pixels.push_back(
          {v, static_cast<std::uint8_t>(255 - v), static_cast<std::uint8_t>(v / 2), a});
    }
  }
  return p;
}

}  // namespace

struct BusyFrame::Parts {
  testing::Pictures pictures;
  std::deque<swf::DefineShape> shapes;  // stable addresses
  swf::DefineFont3 font;
  player::DrawList list;

  const swf::DefineShape& keep(swf::DefineShape s) { return shapes.emplace_back(std::move(s)); }
};

BusyFrame::BusyFrame() : parts_(std::make_unique<Parts>()) {
  Parts& p = *parts_;
  // Ids 56 and 109 are the bitmapIds the picture fills below ask for; the second has transparent
  // cells.
  p.pictures.add(testing::pictureTag(56, noisyPicture(916, 1371, false), false));
  p.pictures.add(testing::pictureTag(109, noisyPicture(418, 305, true), true));
  p.font.id = 61;
  // Glyphs widen by 0.02 em each, from 0.5 to 0.8 em.
  for (int i = 0; i < 16; ++i) {
    p.font.glyphs.push_back(roundGlyph(0.5 + 0.02 * i));
  }

  auto& cmds = p.list.commands;
  p.list.bitmaps = &p.pictures;

  // The background picture over the whole stage.
  const auto& bg = p.keep(testing::rectShape(0, 0, 916, 1371, picture(56, 1, 0, 0)));
  // Squeezes the 916 by 1371 picture onto 320 by 480 pixels.
  cmds.emplace_back(testing::place(bg, {320.0 / 916, 0, 0, 480.0 / 1371, 0, 0}));

  // Three pieces cut out of the picture with an alpha plane.
  for (int i = 0; i < 3; ++i) {
    // Each piece shows the half-scale picture moved 30 px further left, so each shows a different
    // part; they sit at x 20, 115 and 210.
    const auto& piece = p.keep(testing::rectShape(0, 0, 120, 90, picture(109, 0.5, -30.0 * i, 0)));
    cmds.emplace_back(testing::place(piece, {1, 0, 0, 1, 20.0 + 95 * i, 60}));
  }

  // The machine: gradients and outlines.
  swf::LineStyle thin;
  thin.width = 20;
  thin.color = {40, 40, 40, 255};
  for (int i = 0; i < 30; ++i) {
    swf::Rgba a{static_cast<std::uint8_t>(40 + 6 * i), 90, 120, 255};
    swf::Rgba b{200, static_cast<std::uint8_t>(200 - 5 * i), 90, 255};
    // Every third shape gets a radial fill, the rest linear; width grows by one pixel per shape
    // and height cycles from 14 to 20.
    const auto& s =
        p.keep(i % 3 == 0 ? roundedRect(30 + i, 14 + i % 7, 4, radial(a, b, 20), thin)
                          : roundedRect(30 + i, 14 + i % 7, 4, linear(a, b, 40, 0, 0), thin));
    // Each turns 0.1 radian more than the last, up to 2.9.
    double angle = 0.1 * i;
    cmds.emplace_back(testing::place(s,
                                     {std::cos(angle), std::sin(angle), -std::sin(angle),
                                      std::cos(angle), 40 + 8.0 * i, 200 + 3.0 * (i % 9)},
                                     {1, 1, 1, 0.9, 0, 0, 0, 0}));
  }

  // Seven buttons with their labels.
  swf::FillStyle face = testing::solidFill({10, 95, 115, 255});
  const auto& button = p.keep(roundedRect(80, 40, 5, face, std::nullopt));
  for (int i = 0; i < 7; ++i) {
    double x = 50.0 + (i % 3) * 110;
    // Rows of three: i from 0 to 6 lands in rows 0, 0, 0, 1, 1, 1, 2, at x 50, 160 and 270.
    double y = 330.0 +
               static_cast<double>(i / 3) * 48;  // NOLINT(bugprone-integer-division): rows of three
    cmds.emplace_back(testing::place(button, {0.975, 0, 0, 0.975, x, y}));
    player::TextDraw label;
    label.font = &p.font;
    label.sizePx = 15;
    label.color = {255, 255, 255, 255};
    label.advancedAntiAlias = true;
    for (int g = 0; g < 6; ++g) {
      // Glyph indices g + i reach at most 11, inside the font's 16; glyphs sit 9 px apart,
      // starting 26 px left of the button's centre.
      label.glyphs.push_back({static_cast<std::uint32_t>(g + i), -26 + 9.0 * g, 3.6});
    }
    label.matrix = {0.975, 0, 0, 0.975, x, y};
    cmds.emplace_back(label);
  }

  // Counters, labels and the instructions: about 200 glyphs.
  for (int line = 0; line < 12; ++line) {
    player::TextDraw run;
    run.font = &p.font;
    run.sizePx = line < 5 ? 20 : 15;
    run.color = {255, 255, 255, 255};
    for (int g = 0; g < 16; ++g) {
      // 12 runs of 16 glyphs make 192; (g * 5 + line) % 16 keeps every index inside the font.
      run.glyphs.push_back({static_cast<std::uint32_t>((g * 5 + line) % 16), 9.5 * g, 0});
    }
    run.matrix = {1, 0, 0, 1, 8, 20.0 + 17.66 * line};
    cmds.emplace_back(run);
  }

  // A slanted band masking a copy of one line of text.
  const auto& band =
      p.keep(testing::rectShape(-6, -9.25, 12, 18.5, testing::solidFill({0, 0, 0, 255})));
  cmds.emplace_back(player::BeginMask{});
  cmds.emplace_back(testing::place(band, {2, 0, -0.8, 1, 120, 40}));
  cmds.emplace_back(player::BeginMasked{});
  // Counts back over BeginMasked, the band, BeginMask and the twelve runs: index 49 of 63, the
  // second text run. A command added before the mask moves this, and std::get throws if the entry
  // there is not a TextDraw.
  auto copy = std::get<player::TextDraw>(cmds[cmds.size() - 14]);
  copy.color = {204, 204, 204, 255};
  cmds.emplace_back(copy);
  cmds.emplace_back(player::EndMask{});
}

BusyFrame::~BusyFrame() = default;

const player::DrawList& BusyFrame::list() const { return parts_->list; }

}  // namespace render::bench
