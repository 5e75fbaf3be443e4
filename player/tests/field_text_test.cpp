// A field's `text` is the text it draws: the markup of an HTML field read
// once, entities decoded, paragraphs joined by "\r".
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "player/text_field.h"
#include "player/text_layout.h"
#include "player/utf8.h"
#include "test_movie.h"

namespace player {
namespace {

// One source, the field's format, and the characters that both `text` and the layout should give.
struct FieldTextCase {
  const char* name;
  bool html, multiline;
  const char* source;
  const char* text;
};

// The cases cover entities, tag case, line breaks, single-line fields, markup kept as text in
// plain fields, and non-ASCII input. An unrecognised entity or a lone "<" stays as written.
const FieldTextCase kCases[] = {
    {"numericEntity", true, false, "A&#66;C", "ABC"},
    {"hexEntity", true, false, "A&#x42;&#X43;", "ABC"},
    {"namedEntities", true, false, "a &amp; b &lt;c&gt; &quot;d&quot; &apos;e&apos;",
     "a & b <c> \"d\" 'e'"},
    {"unknownEntitiesAreText", true, false, "&unknown; & &#xZZ; &amp", "&unknown; & &#xZZ; &amp"},
    {"upperCaseParagraphs", true, true, "<P>one</P><P>two</P>", "one\rtwo"},
    {"lowerCaseParagraphs", true, true, "<p>one</p><p>two</p>", "one\rtwo"},
    {"upperCaseLineBreak", true, true, "x<BR>y", "x\ry"},
    {"selfClosingLineBreak", true, true, "x<br/>y<br />z", "x\ry\rz"},
    {"paragraphsOnOneLineInASingleLineField", true, false, "<P>one</P><P>two</P>", "onetwo"},
    {"lineBreakInTheSource", true, true, "x\ny", "x\ry"},
    {"fontsAndLinksKeepTheirWords", true, true,
     R"(<p align="center"><font face="Balloon Bd BT" size="14" color="#ffffff"><a href="http://example.org/?a=1&amp;b=2" target="_blank">juego por</a></font></p><p align="center"><a href="http://example.org/">plindova</a></p>)",
     "juego por\rplindova"},
    {"unknownTagsAreReadThrough", true, false, "<b>bo</b><i>ld</i>", "bold"},
    {"aLoneAngleBracketIsText", true, false, "a < b", "a < b"},
    {"utf8AndAnEntityBeyondAscii", true, false, "vortamel&#237;a", "vortamelía"},
    {"plainMultilineBreaks", false, true, "a\nb\r\nc\rd", "a\rb\rc\rd"},
    {"plainSingleLineShowsOneLine", false, false, "a\nb", "ab"},
    {"plainKeepsMarkupAsText", false, false, "<b>a&amp;</b>", "<b>a&amp;</b>"},
    {"emptyHtml", true, true, "", ""},
};

swf::DefineEditText fieldOf(const FieldTextCase& c) {
  swf::DefineEditText d;
  d.id = 1;
  d.bounds = {-40, 20000, -40, 4000};  // wide and tall enough for every case on unwrapped lines
  d.fontId = 2;
  // 400 twips gives a base size of 20.
  d.fontHeight = 400;
  d.html = c.html;
  d.multiline = c.multiline;
  d.initialText = c.source;
  return d;
}

// A font with a glyph for each character of `text`.
swf::DefineFont3 fontFor(std::u32string text) {
  // A "\r" in the expected text separates lines rather than being drawn, so the font gets no glyph
  // for it.
  std::erase(text, U'\r');
  return testing::evenFont(2, text);
}

// The characters the layout draws, a line's by its baseline, lines joined by "\r".
std::u32string drawn(const TextLayout& layout, const swf::DefineFont3& font) {
  std::map<double, std::map<double, char32_t>> lines;  // by baseline, then by x
  for (const TextDraw& run : layout.runs) {
    for (const PlacedGlyph& g : run.glyphs) {
      // Maps each glyph index back to its character through the font's codes; each line's glyphs
      // are ordered by x.
      lines[g.y][g.x] = font.codes.at(g.index);
    }
  }
  std::u32string out;
  for (const auto& [baseline, line] : lines) {
    // A "\r" goes only between lines, never before the first.
    if (!out.empty()) {
      out.push_back(U'\r');
    }
    for (const auto& [x, c] : line) {
      out.push_back(c);
    }
  }
  return out;
}

class FieldText : public ::testing::TestWithParam<FieldTextCase> {};

TEST_P(FieldText, IsTheTextDrawn) {
  const FieldTextCase& c = GetParam();
  const swf::DefineEditText def = fieldOf(c);
  TextField field;
  field.setDefinition(&def);
  // The field's `text` after its initial source is read.
  EXPECT_EQ(field.text(), c.text);

  const std::u32string expected = decodeUtf8(c.text);
  const swf::DefineFont3 font = fontFor(expected);
  // Laying out the same source and reading it back glyph by glyph must give the same characters.
  EXPECT_EQ(encodeUtf8(drawn(layoutEditText(def, font, c.source), font)), c.text);
}

INSTANTIATE_TEST_SUITE_P(Sources, FieldText, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<FieldTextCase>& p) {
                           // Each case appears in the test output under its name field.
                           return std::string(p.param.name);
                         });

TEST(FieldText, TextSetByCodeIsShownAsItIs) {
  const swf::DefineEditText def = fieldOf(kCases[0]);
  TextField field;
  field.setDefinition(&def);
  // Text set by code keeps its tags and entities as written.
  field.setText("<P>1</P>&#66;");
  EXPECT_EQ(field.text(), "<P>1</P>&#66;");
}

TEST(Utf8, MalformedSequencesBecomeOneReplacementEach) {
  // Each malformed byte or cut-short sequence becomes one U+FFFD, and decoding goes on with the
  // next byte.
  const struct {
    std::string in;
    std::u32string out;
  } cases[] = {
      {"a\xC3\xA9z", U"a\u00E9z"},
      {"\xE2\x82\xAC", U"\u20AC"},
      {"\xF0\x9F\x94\x91", U"\U0001F511"},
      {"a\xFF"
       "b",
       U"a\uFFFDb"},
      {"a\xC3", U"a\uFFFD"},  // cut short at the end
      {"\xC3(", U"\uFFFD("},  // a continuation missing
  };
  for (const auto& c : cases) {
    EXPECT_EQ(decodeUtf8(c.in), c.out) << c.in;
  }
  // Round trips cover one-, two-, three- and four-byte encodings.
  for (const char32_t c : {U'a', U'\u00E9', U'\u20AC', U'\U0001F511'}) {
    EXPECT_EQ(decodeUtf8(encodeUtf8(std::u32string(1, c))), std::u32string(1, c));
  }
}

}  // namespace
}  // namespace player
