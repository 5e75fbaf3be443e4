// Selecting a field's text with the pointer: a drag selects characters, a
// double click a word, a press elsewhere clears; fields that are not
// selectable keep their links and select nothing; selecting changes no text.
#include "player/text_selection.h"

#include <gtest/gtest.h>

#include "player/flash.h"
#include "pointer_log.h"
#include "test_movie.h"

namespace player {
namespace {

using testing::Frame;
using testing::TestPlayer;

// Every glyph 10 px wide at 20 px; a line is 19.5 px high.
swf::DefineFont3 evenFont() { return testing::evenFont(2, U" ab"); }

// Builds one movie with two selectable fields, a non-selectable HTML field with a link and a
// button, and drives the player's pointer calls against it. Parameterised cases replay gestures
// through press() and compare Player::selectedText with the expected characters, and check that
// the field's text and revision stay the same. Further tests check four more things: a selectable
// field still receives down, up and click; the credits open their link; selected glyphs are drawn
// as their own run with inverted colours and background boxes; and setText drops the selection.
// wordAround is tested on its own.
swf::DefineEditText field(std::uint16_t id, bool selectable, bool html, const std::string& text) {
  swf::DefineEditText d;
  d.id = id;
  d.bounds = {-40, 4000, -40, 1000};  // text from the placement point, 200 x 48 px
  d.fontId = 2;
  // 400 twips is 20 px, the size at which evenFont's glyphs are 10 px wide.
  d.fontHeight = 400;
  d.textColor = swf::Rgba{0x54, 0x64, 0x8c, 255};
  d.html = html;
  d.multiline = true;
  d.readOnly = true;
  // noSelect is the inverse of the flag, so field 11, passed false, is the one that selects
  // nothing.
  d.noSelect = !selectable;
  d.initialText = text;
  return d;
}

// Root class, bound to character 0 as "t.Texts". declare ties each Ref to the placed instance of
// that name, and the inherited log collects the events that frame1 subscribes to, read back as
// heard.
class Texts : public testing::PointerLog {
 public:
  Ref<TextField> titulo, creditos, largo;
  Ref<SimpleButton> boton;
  Texts() {
    declare("titulo", titulo);
    declare("creditos", creditos);
    declare("largo", largo);
    declare("boton", boton);
    addFrameScript(0, &Texts::frame1);
  }

 private:
  // Stopping keeps the root on frame 1, so the four placed objects stay through the ticks that
  // follow.
  void frame1() {
    stop();
    listenTo(*titulo);
    listenToClicks(*boton);
  }
};

// "aa bb" over "ab" at (10, 10): characters 10 px wide from x 10, lines
// from y 10 to 29.5 and from 31.5 to 51; credits with a link at (0, 100),
// not selectable; a button at (200, 300); "aa bb" again at (280, 400),
// its last character past the stage's right edge.
swf::Movie textsMovie() {
  return testing::movie(
      {evenFont(), field(10, true, false, "aa bb\nab"),
       field(11, false, true, R"(<p><a href="http://example.org/" target="_blank">ab</a></p>)"),
       field(12, true, false, "aa bb"), testing::rectangle(20, 0, 0, 40, 40),
       testing::button(21, 20, 20, 20, 20), testing::bind({{0, "t.Texts"}})},
      {Frame{testing::place(1, 10, "titulo", 10, 10), testing::place(2, 11, "creditos", 0, 100),
             testing::place(3, 21, "boton", 200, 300), testing::place(4, 12, "largo", 280, 400)}});
}

ClassRegistry classes() {
  ClassRegistry r;
  r.add<Texts>("t.Texts");
  return r;
}

// One gesture from (x0, y0) to (x1, y1). DoubleClick adds a second press and release at the end
// point.
struct Press {
  enum Kind { Drag, DoubleClick } kind;
  double x0, y0, x1, y1;
};

struct SelectionCase {
  const char* name;
  std::vector<Press> presses;
  const char* selected;
};

// A point inside a character counts as the boundary after it once past its middle. For example, x
// 16 is in the first "a" (10–20), past 15, so it gives boundary 1; x 34 is in the space (30–40),
// before 35, so it gives boundary 2; this selects just the second "a". In dragIntoTheLeftBar, x 36
// gives 3 and the edge x 0 gives 0, which selects "aa ".
const SelectionCase kSelections[] = {
    {"dragAcrossTheLine", {{Press::Drag, 11, 20, 59, 20}}, "aa bb"},
    {"dragBackwards", {{Press::Drag, 59, 20, 11, 20}}, "aa bb"},
    {"dragFromMidCharacterToMidCharacter", {{Press::Drag, 16, 20, 34, 20}}, "a"},
    {"dragPastTheLineEnd", {{Press::Drag, 36, 20, 150, 20}}, "bb"},
    {"dragDownToTheNextLine", {{Press::Drag, 21, 20, 21, 40}}, "a bb\ra"},
    {"dragBelowTheText", {{Press::Drag, 11, 20, 150, 200}}, "aa bb\rab"},
    {"dragOffTheStage", {{Press::Drag, 11, 20, -50, -50}}, ""},
    // Off the stage a drag goes on from the nearest point of its edge.
    {"dragIntoTheLeftBar", {{Press::Drag, 36, 20, -50, 20}}, "aa "},
    {"dragIntoTheRightBarStopsAtTheEdge", {{Press::Drag, 281, 410, 400, 410}}, "aa b"},
    {"dragBelowTheStageStopsAtTheEdge", {{Press::Drag, 281, 410, 400, 2000}}, "aa b"},
    {"aPressWithoutADrag", {{Press::Drag, 21, 20, 21, 20}}, ""},
    {"doubleClickOnAWord", {{Press::DoubleClick, 45, 20, 45, 20}}, "bb"},
    {"doubleClickOnASpace", {{Press::DoubleClick, 34, 20, 34, 20}}, " "},
    {"doubleClickPastTheLineEnd", {{Press::DoubleClick, 150, 20, 150, 20}}, "bb"},
    {"twoPressesApart", {{Press::Drag, 11, 20, 11, 20}, {Press::Drag, 45, 20, 45, 20}}, ""},
    {"aPressElsewhereClears", {{Press::Drag, 11, 20, 59, 20}, {Press::Drag, 5, 200, 5, 200}}, ""},
    {"aPressOnAButtonClears",
     {{Press::Drag, 11, 20, 59, 20}, {Press::Drag, 220, 320, 220, 320}},
     ""},
    {"aPressOffTheStageClears",
     {{Press::Drag, 11, 20, 59, 20}, {Press::Drag, 160, 500, 160, 500}},
     ""},
    {"aTapOnTheCreditsSelectsNothing",
     {{Press::Drag, 11, 20, 59, 20}, {Press::DoubleClick, 5, 110, 5, 110}},
     ""},
};

// Each case gets a fresh player. SetUp ticks once so frame 1 is placed and its script has run.
class Selecting : public ::testing::TestWithParam<SelectionCase> {
 protected:
  TestPlayer t{textsMovie(), classes()};
  void SetUp() override { t.ticks(1); }
  [[nodiscard]] Texts& root() const { return dynamic_cast<Texts&>(t.player->root()); }
  void press(const Press& p) const {
    t.player->pointerMove(p.x0, p.y0);
    t.player->pointerDown(p.x0, p.y0);
    // The midpoint gives the gesture a move while the button is down. For a press without a drag
    // all three points coincide.
    t.player->pointerMove((p.x0 + p.x1) / 2, (p.y0 + p.y1) / 2);
    t.player->pointerMove(p.x1, p.y1);
    t.player->pointerUp(p.x1, p.y1);
    // No tick passes between the two presses, so the second follows the first at once.
    if (p.kind == Press::DoubleClick) {
      t.player->pointerDown(p.x1, p.y1);
      t.player->pointerUp(p.x1, p.y1);
    }
  }
};

TEST_P(Selecting, SelectsTheCharactersUnderTheDrag) {
  const SelectionCase& c = GetParam();
  // The revision is taken before any press so the test can show that selecting does not count as a
  // text change.
  const unsigned revision = root().titulo->revision();
  for (const Press& p : c.presses) {
    press(p);
    t.ticks(20);  // presses apart are no double click
  }
  EXPECT_EQ(t.player->selectedText(), c.selected);
  // The "\n" of the initial text reads back as "\r".
  EXPECT_EQ(root().titulo->text(), "aa bb\rab") << "selecting changes no text";
  EXPECT_EQ(root().titulo->revision(), revision);
  EXPECT_TRUE(t.host.errors.empty());
}

INSTANTIATE_TEST_SUITE_P(Presses, Selecting, ::testing::ValuesIn(kSelections),
                         [](const ::testing::TestParamInfo<SelectionCase>& p) {
                           return std::string(p.param.name);
                         });

// Down and up happen without moves. The first pair ends elsewhere in the field yet still gives a
// click, so selecting does not swallow the field's own events.
TEST(Selection, ASelectableFieldTakesThePressAsAnInteractiveObjectDoes) {
  TestPlayer t(textsMovie(), classes());
  t.ticks(1);
  t.player->pointerDown(11, 20);
  t.player->pointerUp(59, 20);
  t.player->pointerDown(21, 20);
  t.player->pointerUp(21, 20);
  EXPECT_EQ(dynamic_cast<Texts&>(t.player->root()).heard,
            (std::vector<std::string>{"titulo down", "titulo up", "titulo click", "titulo down",
                                      "titulo up", "titulo click"}));
}

TEST(Selection, TheCreditsKeepTheirLinkAndSelectNothing) {
  TestPlayer t(textsMovie(), classes());
  t.ticks(1);
  // This is false before any move, false over the credits at (5, 110), and true once over titulo.
  EXPECT_FALSE(t.player->pointerOverSelectableText());
  t.player->pointerMove(5, 110);
  EXPECT_FALSE(t.player->pointerOverSelectableText());
  t.player->pointerDown(5, 110);
  t.player->pointerMove(15, 110);
  t.player->pointerUp(5, 110);
  // The drag over the link still opens it, and it opens exactly once.
  ASSERT_EQ(t.host.links.size(), 1u);
  EXPECT_EQ(t.host.links[0].first, "http://example.org/");
  EXPECT_EQ(t.player->selectedText(), "");
  t.player->pointerMove(15, 20);
  EXPECT_TRUE(t.player->pointerOverSelectableText());
}

TEST(Selection, ShowsTheSelectedCharactersInverted) {
  TestPlayer t(textsMovie(), classes());
  t.ticks(1);
  t.player->pointerDown(21, 20);
  // x 21 gives boundary 1; x 41 falls in the first "b" before its middle and gives boundary 3.
  t.player->pointerUp(41, 20);  // "a " of "aa bb": the second a and the space
  std::vector<std::pair<std::size_t, std::size_t>> plainAndSelected;
  std::vector<TextBackground> boxes;
  for (const DrawCommand& c : t.player->drawList().commands) {
    const auto* run = std::get_if<TextDraw>(&c);
    // titulo's runs are told apart by font 2 and the placement x of 10.
    if (run == nullptr || run->font == nullptr || run->font->id != 2 || run->matrix.tx != 10) {
      continue;
    }
    const bool selected = !run->backgrounds.empty();
    // Each channel of the selected colour is 255 minus the text colour's channel (0x54 to 0xab,
    // and so on), and the background takes the text colour.
    EXPECT_EQ(run->color,
              selected ? swf::Rgba({0xab, 0x9b, 0x73, 255}) : swf::Rgba({0x54, 0x64, 0x8c, 255}));
    if (selected) {
      EXPECT_EQ(run->backgroundColor, swf::Rgba({0x54, 0x64, 0x8c, 255}));
      boxes.insert(boxes.end(), run->backgrounds.begin(), run->backgrounds.end());
    }
    // Each run is recorded as (plain glyphs, selected glyphs).
    plainAndSelected.emplace_back(selected ? 0 : run->glyphs.size(),
                                  selected ? run->glyphs.size() : 0);
  }
  // "aa bb": "a", then "a " selected, then "bb"; "ab" below.
  EXPECT_EQ(plainAndSelected,
            (std::vector<std::pair<std::size_t, std::size_t>>{{1, 0}, {0, 2}, {2, 0}, {2, 0}}));
  // There is one box per selected glyph, in field coordinates: the second "a" from 10 and the
  // space up to 30, and a line's full height.
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_DOUBLE_EQ(boxes[0].x0, 10);
  EXPECT_DOUBLE_EQ(boxes[1].x1, 30);
  EXPECT_DOUBLE_EQ(boxes[0].y0, 0);
  EXPECT_DOUBLE_EQ(boxes[0].y1, 19.53125);
}

TEST(Selection, TextSetByCodeClearsIt) {
  TestPlayer t(textsMovie(), classes());
  t.ticks(1);
  t.player->pointerDown(11, 20);
  t.player->pointerUp(59, 20);
  ASSERT_EQ(t.player->selectedText(), "aa bb");
  dynamic_cast<Texts&>(t.player->root()).titulo->setText("b");
  EXPECT_EQ(t.player->selectedText(), "");
}

// wordAround gives the half-open range around an index. Index 3 gives the whole word 0–8. The
// space at 8, the "5" at 12 and the ":" at 13 stand alone. The accented letter in "vortamelía"
// counts as a letter. The range stops at "\r". An index past the end gives the empty range at the
// end.
TEST(WordAround, TakesLettersAndDigitsOrTheCharacterAlone) {
  const struct {
    std::u32string text;
    std::size_t index, begin, end;
  } cases[] = {
      {U"Abiertos de 5:", 3, 0, 8},
      {U"Abiertos de 5:", 8, 8, 9},
      {U"Abiertos de 5:", 12, 12, 13},
      {U"Abiertos de 5:", 13, 13, 14},
      {U"vortamelía", 9, 0, 10},
      {U"12\r34", 3, 3, 5},
      {U"ab", 7, 2, 2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(wordAround(c.text, c.index), std::make_pair(c.begin, c.end))
        << c.index << " in a text of " << c.text.size();
  }
}

}  // namespace
}  // namespace player
