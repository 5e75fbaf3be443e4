/*
 * Checks layoutEditText, readFieldText and layoutStaticText against a font whose advances are
 * round pixel numbers at 20 px, so each expected position can be worked out by hand. field builds
 * an edit text from pixel bounds. glyphsOf flattens a layout's runs into glyph index and pen
 * position, and baselines reduces those to one y per line. Glyph indices follow testFont's code
 * order, which indexOf and the lookup strings in the tests repeat, so all three must change
 * together.
 */
#include "player/text_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/limits.h"
#include "player/styled_text.h"

namespace player {
namespace {

// A font of round numbers: at 20 px, A and V are 10 px wide, B 12, W 16,
// a and é 8, '&' and '<' 10, '-' 6 and the space 5; A before V kerns by
// -2 px. Ascent 16 px and descent 4 px.
swf::DefineFont3 testFont() {
  swf::DefineFont3 font;
  font.id = 1;
  font.name = "Test";
  // Advances are fractions of a 20480-unit em: A's 0.5 em is 10240 units, which is 10 px at 20 px.
  // The ascent 16384 and descent 4096 give 16 and 4 px, and the kerning -2048 gives -2 px.
  const std::vector<std::pair<char32_t, double>> glyphs = {
      {U' ', 0.25}, {U'&', 0.5}, {U'-', 0.3}, {U'<', 0.5}, {U'A', 0.5},
      {U'B', 0.6},  {U'V', 0.5}, {U'W', 0.8}, {U'a', 0.4}, {0xE9, 0.4}};
  swf::FontLayout layout;
  layout.ascent = 16384;
  layout.descent = 4096;
  layout.leading = 0;
  for (const auto& [code, em] : glyphs) {
    // Codes are pushed in the list's order, so a glyph's index is its place in this list.
    font.codes.push_back(static_cast<std::uint16_t>(code));
    font.glyphs.emplace_back();
    layout.advances.push_back(static_cast<std::int16_t>(em * 20480));
    layout.bounds.emplace_back();
  }
  layout.kerning.push_back(swf::KerningRecord{U'A', U'V', -2048});
  font.layout = layout;
  return font;
}

std::uint32_t indexOf(char32_t c) {
  const std::u32string order = U" &-<ABVWa\u00E9";
  // A character missing from this string gives npos narrowed to 32 bits.
  return static_cast<std::uint32_t>(order.find(c));
}

// A field with its rectangle in pixels, 20 px text, 2 px leading.
swf::DefineEditText field(double x0, double y0, double x1, double y1, std::uint8_t align = 0) {
  swf::DefineEditText def;
  def.id = 2;
  // Pixels are scaled by 20 and truncated toward zero rather than rounded.
  def.bounds = swf::Rect{static_cast<swf::Twips>(x0 * 20), static_cast<swf::Twips>(x1 * 20),
                         static_cast<swf::Twips>(y0 * 20), static_cast<swf::Twips>(y1 * 20)};
  def.fontId = 1;
  // 400 twips is 20 px text.
  def.fontHeight = 400;
  def.textColor = swf::Rgba{255, 255, 255, 255};
  // The last value, 40 twips, is the 2 px leading. Align 0 is left, 1 right and 2 centre, as the
  // alignment cases show, and 3 puts a single line at the left.
  def.layout = swf::EditTextLayout{align, 0, 0, 0, 40};
  def.readOnly = true;
  return def;
}

struct Glyph {
  std::uint32_t index;
  double x, y;
};

std::vector<Glyph> glyphsOf(const TextLayout& layout) {
  std::vector<Glyph> out;
  for (const TextDraw& run : layout.runs) {
    for (const PlacedGlyph& g : run.glyphs) {
      out.push_back({g.index, g.x, g.y});
    }
  }
  return out;
}

// The baselines of the lines, top to bottom.
std::vector<double> baselines(const TextLayout& layout) {
  std::vector<double> out;
  for (const Glyph& g : glyphsOf(layout)) {
    // Only neighbouring equal y values merge, and glyphs come line by line, so each line adds one
    // entry.
    if (out.empty() || out.back() != g.y) {
      out.push_back(g.y);
    }
  }
  return out;
}

class TextLayoutTest : public ::testing::Test {
 protected:
  swf::DefineFont3 font_ = testFont();
};

TEST_F(TextLayoutTest, FirstLineStartsInsideTheGutterOnTheAscent) {
  const TextLayout layout = layoutEditText(field(10, 5, 110, 45), font_, "AB");
  const auto glyphs = glyphsOf(layout);
  ASSERT_EQ(glyphs.size(), 2u);
  EXPECT_EQ(glyphs[0].index, indexOf(U'A'));
  // The 2 px gutter sits inside the field's left edge at 10, and B then follows A's 10 px advance,
  // at 22.
  EXPECT_DOUBLE_EQ(glyphs[0].x, 12);
  EXPECT_DOUBLE_EQ(glyphs[0].y, 23);  // 5 + 2 + 16
  EXPECT_DOUBLE_EQ(glyphs[1].x, 22);
  ASSERT_EQ(layout.runs.size(), 1u);
  EXPECT_EQ(layout.runs[0].font, &font_);
  EXPECT_DOUBLE_EQ(layout.runs[0].sizePx, 20);
  EXPECT_EQ(layout.runs[0].color, (swf::Rgba{255, 255, 255, 255}));
  EXPECT_EQ(layout.runs[0].matrix, Affine{});
  EXPECT_TRUE(layout.links.empty());
}

TEST_F(TextLayoutTest, AlignsWithinTheTextAreaIgnoringTrailingSpaces) {
  // Text area x 12 to 108 (96 wide); "AB" is 22 wide.
  const struct {
    std::uint8_t align;
    const char* text;
    double x;
  } cases[] = {{0, "AB", 12},   {2, "AB", 49},  {1, "AB", 86},
               {2, "AB  ", 49}, {1, "AB ", 86}, {3, "AB", 12}};
  // Centred: 12 + (96 - 22) / 2 = 49. Right: 108 - 22 = 86. Trailing spaces change neither.
  for (const auto& c : cases) {
    const auto glyphs = glyphsOf(layoutEditText(field(10, 5, 110, 45, c.align), font_, c.text));
    ASSERT_FALSE(glyphs.empty());
    EXPECT_DOUBLE_EQ(glyphs[0].x, c.x) << "align " << int(c.align) << " \"" << c.text << "\"";
  }
}

TEST_F(TextLayoutTest, KerningPairsMoveTheNextCharacter) {
  const auto glyphs = glyphsOf(layoutEditText(field(0, 0, 200, 30), font_, "AVAV"));
  ASSERT_EQ(glyphs.size(), 4u);
  // A then V is 10 - 2 = 8 px, while V then A has no pair and keeps V's 10.
  EXPECT_DOUBLE_EQ(glyphs[1].x - glyphs[0].x, 8);
  EXPECT_DOUBLE_EQ(glyphs[2].x - glyphs[1].x, 10);
  EXPECT_DOUBLE_EQ(glyphs[3].x - glyphs[2].x, 8);
}

TEST_F(TextLayoutTest, WrapsAtSpacesAndStepsLinesByHeightAndLeading) {
  swf::DefineEditText def = field(0, 0, 54, 100);  // 50 px of text area
  def.multiline = def.wordWrap = true;
  // "AB AB" is exactly 49 px: it fits; the third word goes down.
  const TextLayout layout = layoutEditText(def, font_, "AB AB AB");
  // The first baseline is the 2 px gutter plus the 16 px ascent, 18. The next is 20 px of line
  // height and 2 px of leading lower, at 40.
  EXPECT_EQ(baselines(layout), (std::vector<double>{18, 40}));
  const auto glyphs = glyphsOf(layout);
  ASSERT_EQ(glyphs.size(), 8u);
  EXPECT_DOUBLE_EQ(glyphs[6].x, 2);  // the third word starts its line
}

TEST_F(TextLayoutTest, BreaksAWordWiderThanTheFieldAtItsCharacters) {
  swf::DefineEditText def = field(0, 0, 44, 200);  // 40 px: two W a line
  def.multiline = def.wordWrap = true;
  const TextLayout layout = layoutEditText(def, font_, "WWWWW");
  // Two W take 32 of the 40 px and a third would need 48, so five W make three lines.
  EXPECT_EQ(baselines(layout), (std::vector<double>{18, 40, 62}));
  // A field narrower than one character still shows one a line.
  def = field(0, 0, 10, 200);
  def.multiline = def.wordWrap = true;
  // The text area here is 6 px wide, less than one W's 16.
  EXPECT_EQ(baselines(layoutEditText(def, font_, "WW")).size(), 2u);
}

TEST_F(TextLayoutTest, LineBreaksNeedAMultilineField) {
  swf::DefineEditText def = field(0, 0, 200, 100);
  // The newline draws nothing, so the four letters share one line.
  EXPECT_EQ(baselines(layoutEditText(def, font_, "AB\nAB")).size(), 1u);
  EXPECT_EQ(glyphsOf(layoutEditText(def, font_, "AB\nAB")).size(), 4u);
  def.multiline = true;
  EXPECT_EQ(baselines(layoutEditText(def, font_, "AB\nAB\r\nA\rB")),
            (std::vector<double>{18, 40, 62, 84}));
  // Without word wrap a long line runs on.
  def = field(0, 0, 30, 100);
  def.multiline = true;
  EXPECT_EQ(baselines(layoutEditText(def, font_, "AB AB AB AB")).size(), 1u);
}

TEST_F(TextLayoutTest, LinesBelowTheFieldAreLeftOut) {
  // Room for one line of 20 px: a counter too wide for its field shows only
  // its first line.
  swf::DefineEditText def = field(-2, -2, 39, 22.85, 2);
  def.multiline = def.wordWrap = true;
  const TextLayout layout = layoutEditText(def, font_, "WWWWW");
  EXPECT_EQ(baselines(layout), (std::vector<double>{16}));
  EXPECT_EQ(glyphsOf(layout).size(), 2u);
}

TEST_F(TextLayoutTest, SkipsCharactersTheFontLacks) {
  // The font has no Z, \xC3\xA9 is é in UTF-8, and \xFF is not valid UTF-8. The literal is split
  // so that B is not read into the \xFF escape.
  const auto glyphs = glyphsOf(layoutEditText(field(0, 0, 200, 30), font_,
                                              "AZ\xC3\xA9\xFF"
                                              "B"));
  ASSERT_EQ(glyphs.size(), 3u);
  EXPECT_EQ(glyphs[1].index, indexOf(0xE9));
  // Only drawn glyphs move the pen: A at 2 ends at 12, and é's 8 px bring B to 20.
  EXPECT_DOUBLE_EQ(glyphs[1].x, 12);
  EXPECT_EQ(glyphs[2].index, indexOf(U'B'));
  EXPECT_DOUBLE_EQ(glyphs[2].x, 20);
  EXPECT_TRUE(layoutEditText(field(0, 0, 200, 30), font_, "").runs.empty());
  EXPECT_TRUE(glyphsOf(layoutEditText(field(0, 0, 200, 30), font_, "\xE2\x82")).empty());
}

TEST_F(TextLayoutTest, HtmlParagraphsFontsAndLinks) {
  swf::DefineEditText def = field(0, 0, 104, 100);  // text area x 2 to 102
  def.html = def.multiline = true;
  const std::string html =
      "<p align=\"center\"><font face=\"Test\" size=\"10\" color=\"#ff0000\" "
      "letterSpacing=\"1\" kerning=\"0\"><a href=\"https://example.org/?a=1&amp;b=2\" "
      "target=\"_blank\">AV</a></font></p><p align=\"right\">B</p>";
  const TextLayout layout = layoutEditText(def, font_, html);
  ASSERT_EQ(layout.runs.size(), 2u);
  const TextDraw& first = layout.runs[0];
  EXPECT_DOUBLE_EQ(first.sizePx, 10);
  EXPECT_EQ(first.color, (swf::Rgba{255, 0, 0, 255}));
  ASSERT_EQ(first.glyphs.size(), 2u);
  // A and V, 5 px each and 1 px apart, not kerned: 12 px, centred.
  EXPECT_DOUBLE_EQ(first.glyphs[0].x, 2 + (100 - 12) / 2.0);
  EXPECT_DOUBLE_EQ(first.glyphs[1].x - first.glyphs[0].x, 6);
  // At 10 px the ascent is 8, so the baseline sits 8 below the 2 px gutter.
  EXPECT_DOUBLE_EQ(first.glyphs[0].y, 2 + 8);
  // The second paragraph keeps the field's own format, right aligned, one
  // 10 px line and 2 px of leading lower.
  const TextDraw& second = layout.runs[1];
  EXPECT_DOUBLE_EQ(second.sizePx, 20);
  EXPECT_EQ(second.color, (swf::Rgba{255, 255, 255, 255}));
  ASSERT_EQ(second.glyphs.size(), 1u);
  EXPECT_DOUBLE_EQ(second.glyphs[0].x, 102 - 12);
  EXPECT_DOUBLE_EQ(second.glyphs[0].y, 2 + 10 + 2 + 16);
  ASSERT_EQ(layout.links.size(), 1u);
  const TextLink& link = layout.links[0];
  EXPECT_EQ(link.href, "https://example.org/?a=1&b=2");
  EXPECT_EQ(link.target, "_blank");
  EXPECT_DOUBLE_EQ(link.x0, first.glyphs[0].x);
  EXPECT_DOUBLE_EQ(link.x1, first.glyphs[0].x + 12);
  // The area spans the whole line, from its top at 2 to 2 + 8 of ascent + 2 of descent.
  EXPECT_DOUBLE_EQ(link.y0, 2);
  EXPECT_DOUBLE_EQ(link.y1, 12);
}

TEST_F(TextLayoutTest, HtmlLinkSplitOverWrappedLinesGivesOneAreaALine) {
  swf::DefineEditText def = field(0, 0, 54, 100);
  def.html = def.multiline = def.wordWrap = true;
  const TextLayout layout = layoutEditText(def, font_, "B<a href=\"http://x/\">AB AB AB</a>");
  ASSERT_EQ(layout.links.size(), 2u);
  EXPECT_DOUBLE_EQ(layout.links[0].x0, 14);
  EXPECT_DOUBLE_EQ(layout.links[1].x0, 2);
  EXPECT_DOUBLE_EQ(layout.links[1].y0, 24);
  EXPECT_EQ(layout.links[1].href, "http://x/");
}

// A link's address is held once: every style opened inside it and every
// area it covers share it, however long it is and however many there are.
TEST_F(TextLayoutTest, HtmlLinkIsHeldOnceByTheStylesAndAreasInsideIt) {
  // Fifty font elements of alternating size sit in one link, each holding AB and a space, in a 50
  // px wide area, so the link wraps over many lines.
  const std::string address = "http://x/" + std::string(10'000, 'x');
  std::string html = "<a href=\"" + address + "\">";
  for (int i = 0; i < 50; ++i) {
    html += "<font size=\"" + std::to_string(10 + i % 3) + "\">AB </font>";
  }
  html += "</a>";
  swf::DefineEditText def = field(0, 0, 54, 4000);
  def.html = def.multiline = def.wordWrap = true;
  const StyledText text = readFieldText(def, html, true);
  ASSERT_EQ(text.styles.size(), 52u);
  for (std::size_t s = 1; s < text.styles.size(); ++s) {
    // This compares the addresses of the held strings, not their text, so a copied address would
    // fail.
    ASSERT_EQ(&text.styles[s].href.str(), &text.styles[1].href.str()) << "style " << s;
  }
  const TextLayout layout = layoutEditText(def, font_, html);
  ASSERT_GT(layout.links.size(), 10u) << "one area a line";
  for (const TextLink& link : layout.links) {
    EXPECT_EQ(&link.href.str(), &layout.links[0].href.str());
  }
  EXPECT_EQ(layout.links[0].href, address);
}

TEST_F(TextLayoutTest, HtmlEntitiesAndMalformedMarkup) {
  swf::DefineEditText def = field(0, 0, 400, 30);
  def.html = true;
  const struct {
    const char* html;
    std::u32string expected;
  } cases[] = {
      {"A&amp;B&lt;&#65;&#x42;", U"A&B<AB"},
      {"A&bogus;B&", U"A&B&"},
      {"<b>A</b></font></a></p>B", U"AB"},
      {"A<B", U"A<B"},
      {"A<p", U"A<"},
      {"A&nbsp;", U"A"},
  };
  // The font has no b, o, g, u, s or p, so the letters of an unknown entity or an unclosed tag
  // drop out while & and < show. Stray closing tags draw nothing.
  for (const auto& c : cases) {
    std::u32string got;
    for (const Glyph& g : glyphsOf(layoutEditText(def, font_, c.html))) {
      got.push_back(U" &-<ABVWa\u00E9"[g.index]);
    }
    EXPECT_EQ(got, c.expected) << c.html;
  }
  // Written as plain text, markup is shown as it stands.
  EXPECT_EQ(glyphsOf(layoutEditText(def, font_, "<A>", false)).size(), 2u);
}

TEST_F(TextLayoutTest, HtmlSizeAndSpacingPastTheLimitsAreReadAsTheBound) {
  swf::DefineEditText def = field(0, 0, 400, 100);
  def.html = true;
  // These bounds come from limits: the largest text size and the widest letter spacing either way.
  const double most = limits::kTextSize, widest = limits::kLetterSpacing;
  const struct {
    const char* html;
    double size;
    double step;  // from A's pen to B's
  } cases[] = {
      {R"(<font size="inf">AB</font>)", most, 0.5 * most},
      {R"(<font size="1e308">AB</font>)", most, 0.5 * most},
      {R"(<font size="+1e308"><font size="+1e308">AB</font></font>)", most, 0.5 * most},
      {R"(<font size="-1e308">AB</font>)", 0, 0},
      {R"(<font size="-inf">AB</font>)", 0, 0},
      {R"(<font size="nan">AB</font>)", 20, 10},
      {R"(<font size="+5"><font size="-30">AB</font></font>)", 0, 0},
      {R"(<font letterspacing="nan">AB</font>)", 20, 10},
      {R"(<font letterspacing="-1e308">AB</font>)", 20, 10 - widest},
      {R"(<font letterSpacing="inf">AB</font>)", 20, 10 + widest},
      {R"(<font letterspacing="3">AB</font>)", 20, 13},
  };
  // A's advance is half an em, so at the largest size the step is 0.5 * most. Sizes below zero,
  // even relative ones such as 20 + 5 - 30, read as 0. nan falls back to the field's own value.
  // Both letterspacing and letterSpacing are read.
  for (const auto& c : cases) {
    const TextLayout layout = layoutEditText(def, font_, c.html);
    ASSERT_EQ(layout.runs.size(), 1u) << c.html;
    EXPECT_DOUBLE_EQ(layout.runs[0].sizePx, c.size) << c.html;
    const auto glyphs = glyphsOf(layout);
    ASSERT_EQ(glyphs.size(), 2u) << c.html;
    EXPECT_DOUBLE_EQ(glyphs[1].x - glyphs[0].x, c.step) << c.html;
  }
}

TEST_F(TextLayoutTest, StaticTextPlacesEachRecordsGlyphs) {
  swf::DefineText text;
  text.id = 3;
  text.matrix.translateX = 20;  // 1 px
  swf::TextRecord first;
  first.fontId = 1;
  first.textHeight = 300;
  first.color = swf::Rgba{10, 95, 115, 255};
  first.xOffset = 100;
  first.yOffset = 240;
  first.glyphs = {{indexOf(U'A'), 150}, {indexOf(U'B'), 180}};
  swf::TextRecord second;  // same font, continues on the next line
  second.xOffset = 0;
  second.yOffset = 600;
  second.glyphs = {{indexOf(U'V'), 150}};
  swf::TextRecord third;  // an unknown font: skipped
  third.fontId = 9;
  third.textHeight = 300;
  third.glyphs = {{0, 100}};
  text.records = {first, second, third};
  const TextLayout layout =
      layoutStaticText(text, [this](std::uint16_t id) { return id == 1 ? &font_ : nullptr; });
  ASSERT_EQ(layout.runs.size(), 2u);
  // The height of 300 twips gives 15 px. A sits at xOffset 100 twips, 5 px, plus the matrix's 1
  // px, at 6. B follows A's 7.5 px advance, at 13.5, on the 240-twip baseline, 12 px.
  EXPECT_DOUBLE_EQ(layout.runs[0].sizePx, 15);
  EXPECT_EQ(layout.runs[0].color, (swf::Rgba{10, 95, 115, 255}));
  ASSERT_EQ(layout.runs[0].glyphs.size(), 2u);
  EXPECT_DOUBLE_EQ(layout.runs[0].glyphs[0].x, 6);
  EXPECT_DOUBLE_EQ(layout.runs[0].glyphs[1].x, 13.5);
  EXPECT_DOUBLE_EQ(layout.runs[0].glyphs[1].y, 12);
  // The second record keeps the font, height and colour but restarts x at its own offset, 0 + 1,
  // on the 600-twip baseline, 30 px. The third record's unknown font yields no run.
  EXPECT_DOUBLE_EQ(layout.runs[1].glyphs[0].x, 1);
  EXPECT_DOUBLE_EQ(layout.runs[1].glyphs[0].y, 30);
  EXPECT_EQ(layout.runs[1].color, (swf::Rgba{10, 95, 115, 255}));
}

TEST_F(TextLayoutTest, TextPastTheLimitIsLeftOut) {
  // The limit itself, on a text of its length and one a byte longer.
  const swf::DefineEditText def = field(0, 0, 200, 30);
  // The limit counts bytes. One byte more sets cut and keeps exactly the limit's count of
  // characters.
  const std::string atLimit(limits::kLaidOutText, 'a');
  const TextLayout whole = layoutEditText(def, font_, atLimit);
  EXPECT_FALSE(whole.cut);
  EXPECT_EQ(whole.chars.size(), limits::kLaidOutText);
  const TextLayout past = layoutEditText(def, font_, atLimit + "A");
  EXPECT_TRUE(past.cut);
  EXPECT_EQ(past.chars.size(), limits::kLaidOutText);

  // A small limit, to show where the text is cut.
  swf::DefineEditText html = def;
  html.html = true;
  const struct {
    const swf::DefineEditText& def;
    std::string text;
    std::size_t maxBytes;
    std::u32string drawn;
    bool cut;
  } cases[] = {
      {def, "AAAA", 4, U"AAAA", false},
      {def, "AAAAB", 4, U"AAAA", true},
      {def, "AA\u00E9A", 3, U"AA", true},  // never half a character
      {def, "AA\u00E9A", 4, U"AA\u00E9", true},
      {html, "<font color=\"#ff0000\">AB</font>AB", 23, U"A", true},
      {html, "<font color=\"#ff0000\">AB</font>AB", 10, U"< ", true},  // inside a tag: text
      {html, "A&amp;B", 5, U"A&a", true},  // an entity cut short is text
  };
  // é takes two bytes, so a cut at 3 keeps AA. The font tag is 22 bytes, so 23 admits one A. A cut
  // at 10 falls inside the tag, which is then drawn as text that shows only < and the space.
  // "A&amp" at 5 is text too, and only its a has a glyph.
  for (const auto& c : cases) {
    const TextLayout layout = layoutEditText(c.def, font_, c.text, c.def.html, c.maxBytes);
    std::u32string drawn;
    for (const TextCharBox& box : layout.chars) {
      // Each character box names a run and a glyph in it, and the glyph's index maps back through
      // the code order.
      drawn.push_back(U" &-<ABVWa\u00E9"[layout.runs[box.run].glyphs[box.glyph].index]);
    }
    EXPECT_TRUE(drawn == c.drawn) << c.text << " at " << c.maxBytes;
    EXPECT_EQ(layout.cut, c.cut) << c.text << " at " << c.maxBytes;
  }
}

TEST_F(TextLayoutTest, StaticTextGlyphsPastTheLimitAreLeftOut) {
  swf::DefineText text;
  text.id = 3;
  swf::TextRecord first;
  first.fontId = 1;
  first.textHeight = 300;
  first.glyphs = {{indexOf(U'A'), 150}, {indexOf(U'B'), 180}};
  swf::TextRecord second;
  second.glyphs = {{indexOf(U'V'), 150}, {indexOf(U'W'), 150}};
  text.records = {first, second};
  const auto fonts = [this](std::uint16_t id) { return id == 1 ? &font_ : nullptr; };
  const struct {
    std::size_t maxGlyphs;
    std::size_t glyphs;
    bool cut;
  } cases[] = {{4, 4, false}, {3, 3, true}, {2, 2, true}, {0, 0, true}};
  // maxGlyphs counts across both records, four glyphs in all. Any cap below four sets cut, and a
  // cap of 0 leaves no glyph.
  for (const auto& c : cases) {
    const TextLayout layout = layoutStaticText(text, fonts, c.maxGlyphs);
    EXPECT_EQ(glyphsOf(layout).size(), c.glyphs) << c.maxGlyphs;
    EXPECT_EQ(layout.cut, c.cut) << c.maxGlyphs;
  }
}

}  // namespace
}  // namespace player
