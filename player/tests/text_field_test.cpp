// Text fields: the initial text, text set by code, and the links of HTML
// fields.
#include <gtest/gtest.h>

#include "player/flash.h"
#include "player/text_layout.h"
#include "test_movie.h"

namespace player {
namespace {

using testing::Frame;
using testing::TestPlayer;

// Font 61 is the id every field below asks for. '0' and 'a' share one square glyph, 10000 units
// each way, and have equal advances.
swf::DefineFont3 squareFont() {
  swf::DefineFont3 f;
  f.id = 61;
  f.name = "Square";
  swf::Shape glyph;
  swf::StyleChange start;
  start.moveTo = std::make_pair(0, 0);
  start.fillStyle1 = 1;
  glyph.records.emplace_back(start);
  glyph.records.emplace_back(swf::StraightEdge{10000, 0});
  glyph.records.emplace_back(swf::StraightEdge{0, -10000});
  glyph.records.emplace_back(swf::StraightEdge{-10000, 0});
  f.glyphs = {glyph, glyph};
  f.codes = {'0', 'a'};
  swf::FontLayout layout;
  layout.ascent = 16000;
  layout.descent = 4000;
  layout.advances = {12000, 12000};
  layout.bounds = {swf::Rect{}, swf::Rect{}};
  f.layout = layout;
  return f;
}

swf::DefineEditText field(std::uint16_t id, bool html, std::string text) {
  swf::DefineEditText d;
  d.id = id;
  // In twips, the field runs from -2 to 200 px across and from -2 to 30 px down, and a height of
  // 400 twips is 20 px text.
  d.bounds = {-40, 4000, -40, 600};
  d.fontId = 61;
  d.fontHeight = 400;
  d.textColor = swf::Rgba{0, 0, 0, 255};
  d.html = html;
  d.readOnly = true;
  d.initialText = std::move(text);
  return d;
}

const char* const kCredits =
    R"(<p align="center"><a href="http://example.org/" target="_blank">aaa</a></p>)";

// The names given to declare are the same ones the movie's place calls give the two fields.
class Fields : public MovieClip {
 public:
  Ref<TextField> caja, creditos;
  Fields() {
    declare("caja", caja);
    declare("creditos", creditos);
  }
};

swf::Movie fieldsMovie() {
  // The class t.Fields, registered by classes(), is bound to id 0, and the tests below cast the
  // root to Fields.
  return testing::movie(
      {squareFont(), field(68, false, "0"), field(69, true, kCredits),
       testing::bind({{0, "t.Fields"}})},
      {Frame{testing::place(1, 68, "caja", 10, 10), testing::place(2, 69, "creditos", 0, 100)}});
}

ClassRegistry classes() {
  ClassRegistry r;
  r.add<Fields>("t.Fields");
  return r;
}

TEST(TextFields, ShowTheirInitialTextUntilCodeSetsOne) {
  TestPlayer t(fieldsMovie(), classes());
  t.ticks(1);
  auto& root = dynamic_cast<Fields&>(t.player->root());
  EXPECT_EQ(root.caja->text(), "0");
  // The HTML field reads back only its text, without the paragraph and link markup.
  EXPECT_EQ(root.creditos->text(), "aaa");
  auto countTexts = [&] {
    std::size_t glyphs = 0;
    for (const auto& c : t.player->drawList().commands) {
      if (const auto* run = std::get_if<TextDraw>(&c)) {
        glyphs += run->glyphs.size();
      }
    }
    return glyphs;
  };
  const auto before = countTexts();
  // One glyph is caja's 0, and three are the aaa of the link.
  EXPECT_EQ(before, 4U);
  root.caja->setText("00");
  EXPECT_EQ(root.caja->text(), "00");
  EXPECT_EQ(countTexts(), before + 1);
  // Text written into an HTML field shows as it is, markup and all.
  root.creditos->setText("<b>a</b>");
  EXPECT_EQ(root.creditos->text(), "<b>a</b>");
}

TEST(TextFields, ATapOnALinkOpensIt) {
  TestPlayer t(fieldsMovie(), classes());
  t.ticks(1);
  // Where the layout puts the link, in the field's local pixels.
  const auto layout = layoutEditText(field(69, true, kCredits), squareFont(), kCredits);
  ASSERT_EQ(layout.links.size(), 1U);
  const auto& link = layout.links[0];
  // creditos is placed at (0, 100), so only y needs that offset to turn the link's local centre
  // into stage pixels.
  const double x = (link.x0 + link.x1) / 2, y = 100 + (link.y0 + link.y1) / 2;
  t.player->pointerDown(x, y);
  t.player->pointerUp(x, y);
  ASSERT_EQ(t.host.links.size(), 1U);
  EXPECT_EQ(t.host.links[0].first, "http://example.org/");
  EXPECT_EQ(t.host.links[0].second, "_blank");
  // Off the link, inside the field: nothing opens.
  t.player->pointerDown(1, 101);
  t.player->pointerUp(1, 101);
  EXPECT_EQ(t.host.links.size(), 1U);
}

}  // namespace
}  // namespace player
