// The movie's fonts, texts and buttons as the player lays them out: label
// widths, the instructions' lines, the counters, the end messages, the
// credits and the button faces.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <variant>

#include "assets/builder/movie_builder.h"
#include "assets/movie/ids.h"
#include "assets/movie/movie_parts.h"
#include "assets/movie/words.h"
#include "player/shape_paths.h"
#include "player/text_layout.h"

namespace movie {
namespace {

// One movie is built for the whole suite and every test reads definitions from it. The helpers
// turn those definitions into the player's layouts, so the tests check where things are drawn
// rather than only what is stored.
class MovieText : public ::testing::Test {
 protected:
  // Builds the fonts, the buttons with their labels, and the texts into a single 301-frame movie
  // before the first test runs; every test shares it.
  static void SetUpTestSuite() {
    movie_ = new builder::MovieBuilder(builder::MovieSettings{.frameCount = 301});
    addFonts(*movie_);
    addButtons(*movie_);
    addTexts(*movie_);
  }
  // Frees the shared movie after the last test and resets the pointer to null.
  static void TearDownTestSuite() {
    delete movie_;
    movie_ = nullptr;
  }

  // Looks up a definition by id and takes it as type T. std::get throws std::bad_variant_access
  // when the id holds another kind of definition, so a wrong id fails the test instead of reading
  // the wrong type.
  template <typename T>
  static const T& def(std::uint16_t id) {
    return std::get<T>(movie_->definition(id));
  }
  static const swf::DefineFont3* font(std::uint16_t id) { return &def<swf::DefineFont3>(id); }
  // Lays out an edit text with the given string in place of its own, in the font its fontId names.
  // The field must have a fontId, because it is dereferenced without a check.
  static player::TextLayout field(std::uint16_t id, const std::string& text) {
    const auto& d = def<swf::DefineEditText>(id);
    return player::layoutEditText(d, *font(*d.fontId), text);
  }
  // Lays out the field with its initial text, or with an empty string when it has none.
  static player::TextLayout field(std::uint16_t id) {
    const auto& d = def<swf::DefineEditText>(id);
    return field(id, d.initialText.value_or(""));
  }
  // Static texts name their font per record, so the layout is given font() to resolve each id.
  static player::TextLayout staticText(std::uint16_t id) {
    return player::layoutStaticText(def<swf::DefineText>(id), &MovieText::font);
  }

  // One line as laid out: where its first glyph stands, its advance (the
  // last glyph's own advance included) and its baseline.
  struct LineSpan {
    double x0, x1, baseline;
  };
  // Groups inked glyphs into lines by baseline, in the order the runs give them. A glyph whose y
  // differs from the last line's starts a new line; otherwise it pushes that line's right end out.
  // Baselines are compared exactly, so the glyphs of one line must share the same y.
  static std::vector<LineSpan> lines(const player::TextLayout& layout) {
    std::vector<LineSpan> out;
    for (const player::TextDraw& run : layout.runs) {
      const swf::FontLayout& metrics = *run.font->layout;
      for (const player::PlacedGlyph& g : run.glyphs) {
        const swf::Rect& ink = metrics.bounds[g.index];
        if (ink.xMax <= ink.xMin) {
          continue;  // a space: it ends no line
        }
        // Advances are in font units of a 20480-unit em: an advance of 10240 at 14 px adds 7 px.
        const double right = g.x + metrics.advances[g.index] * run.sizePx / 20480.0;
        if (out.empty() || out.back().baseline != g.y) {
          out.push_back({g.x, right, g.y});
        } else {
          out.back().x1 = right;
        }
      }
    }
    return out;
  }
  // Advances of a static text's records, from the pens the records give.
  static std::vector<double> recordAdvances(std::uint16_t id) {
    std::vector<double> out;
    for (const swf::TextRecord& r : def<swf::DefineText>(id).records) {
      double twips = 0;
      for (const swf::GlyphEntry& g : r.glyphs) {
        twips += g.advance;
      }
      out.push_back(twips / 20);
    }
    return out;
  }

  static builder::MovieBuilder* movie_;
};

builder::MovieBuilder* MovieText::movie_ = nullptr;

TEST_F(MovieText, FontsCarryTheirNamesMetricsAndGlyphSets) {
  const swf::DefineFont3& bank = *font(ids::kBankGothicFont);
  const swf::DefineFont3& balloon = *font(ids::kBalloonFont);
  EXPECT_EQ(bank.name, "BankGothic Lt BT");
  EXPECT_EQ(balloon.name, "Balloon Bd BT");
  EXPECT_EQ(bank.glyphs.size(), 253u);
  EXPECT_EQ(bank.codes.front(), 0x20);
  EXPECT_EQ(bank.codes.back(), 0x2265);
  // A set comparison ignores order and duplicates, so the J listed twice counts once.
  const std::u32string balloonSet = U" JabcdegijlnoprstuvJ\u00A0";
  EXPECT_EQ(std::set<char32_t>(balloon.codes.begin(), balloon.codes.end()),
            std::set<char32_t>(balloonSet.begin(), balloonSet.end()));
  const struct {
    const swf::DefineFont3* f;
    double ascent, descent, leading;
  } metrics[] = {{&bank, 0.8076, 0.2363, 0.0439}, {&balloon, 0.9248, 0.2363, 0.1611}};
  for (const auto& m : metrics) {
    // Metrics are stored in 20480ths of an em, so dividing gives the em fractions the fonts were
    // imported with. The 5e-5 tolerance is about one unit.
    EXPECT_NEAR(m.f->layout->ascent / 20480.0, m.ascent, 5e-5) << m.f->name;
    EXPECT_NEAR(m.f->layout->descent / 20480.0, m.descent, 5e-5) << m.f->name;
    EXPECT_NEAR(m.f->layout->leading / 20480.0, m.leading, 5e-5) << m.f->name;
    EXPECT_FALSE(m.f->bold);
    EXPECT_FALSE(m.f->italic);
    EXPECT_FALSE(m.f->layout->kerning.empty()) << m.f->name;
  }
}

// Each label line must keep its stored advance, pen position and baseline, and stand centred
// horizontally on the face's origin.
TEST_F(MovieText, LabelsKeepTheirAdvancesAndStandCentredOnTheFace) {
  const struct {
    std::uint16_t text;
    std::vector<words::LabelLine> lines;
  } labels[] = {
      {62, {words::kPlay}},
      {70, {words::kRight}},
      {74, {words::kOpen}},
      {78, {words::kFile}},
      {82, {words::kAnother, words::kKey}},
      {86, {words::kCut}},
      {90, {words::kLeft}},
      {166, {words::kRestart}},
  };
  for (const auto& label : labels) {
    const std::vector<double> advances = recordAdvances(label.text);
    const auto spans = lines(staticText(label.text));
    // Spaces are skipped by lines(), so a label yields one span per line of words.
    ASSERT_EQ(spans.size(), label.lines.size()) << "text " << label.text;
    for (size_t i = 0; i < spans.size(); ++i) {
      const words::LabelLine& want = label.lines[i];
      EXPECT_NEAR(advances[i], want.advance, 1.0) << "text " << label.text;
      EXPECT_NEAR(spans[i].x0, want.x, 0.025) << "text " << label.text;
      EXPECT_NEAR(spans[i].baseline, want.baseline, 0.025) << "text " << label.text;
      // A line centred on the origin starts half its advance to the left: an advance of 60 px
      // should start near x = -30, within 1 px.
      EXPECT_LE(std::fabs(spans[i].x0 + advances[i] / 2), 1.0) << "text " << label.text;
    }
  }
}

TEST_F(MovieText, OnlyTheAnotherKeyLabelRisesWhenPointed) {
  // The over (83) and down (84) pictures of the two-line label both put their baselines at -4.4
  // and 10.6 px.
  for (const int pointed : {83, 84}) {
    const auto spans = lines(staticText(static_cast<std::uint16_t>(pointed)));
    ASSERT_EQ(spans.size(), 2u);
    EXPECT_NEAR(spans[0].baseline, -4.4, 0.025);
    EXPECT_NEAR(spans[1].baseline, 10.6, 0.025);
  }
  for (const int id : {64, 65, 71, 72, 75, 76, 79, 80, 87, 88, 91, 92, 167, 168}) {
    // Each pointed label is compared with the id before it, so a down label matches its over label
    // and that one matches its rest label. 64 is mapped to 62 because 63 is a button face, not a
    // label.
    const auto rest = static_cast<std::uint16_t>(id == 64 ? 62 : id == 167 ? 166 : id - 1);
    EXPECT_EQ(lines(staticText(static_cast<std::uint16_t>(id)))[0].baseline,
              lines(staticText(rest))[0].baseline)
        << "text " << id;
  }
}

TEST_F(MovieText, InstructionsLieOnTheirSevenBaselinesCentredOnOneAxis) {
  const auto spans = lines(staticText(ids::kInstructionsText));
  // The seven baselines are whole pixels and are compared exactly.
  const std::vector<double> expected = {12, 30, 47, 65, 83, 100, 118};
  ASSERT_EQ(spans.size(), expected.size());
  const std::vector<double> advances = recordAdvances(ids::kInstructionsText);
  for (size_t i = 0; i < spans.size(); ++i) {
    EXPECT_DOUBLE_EQ(spans[i].baseline, expected[i]) << "line " << i;
    // Each line's midpoint, its start plus half its stored advance, must fall within half a pixel
    // of x = 156.
    EXPECT_NEAR(spans[i].x0 + advances[i] / 2, 156, 0.5) << "line " << i;
  }
  // Seven white lines within the stage once placed at x 4.
  EXPECT_GE(spans[0].x0 + 4, 0);
  // Only the first line is checked against the 320 px stage width, once it is shifted by the 4 px
  // placement.
  EXPECT_LE(spans[0].x0 + advances[0] + 4, 320);
}

TEST_F(MovieText, TaglineSitsOnItsBaselineWithItsAdvance) {
  // Both tagline colours share one layout: a single line from the origin on baseline 23, with a
  // stored advance near 200.3 px.
  for (const std::uint16_t id : {ids::kTaglineMagenta, ids::kTaglineGrey}) {
    const auto spans = lines(staticText(id));
    ASSERT_EQ(spans.size(), 1u);
    EXPECT_DOUBLE_EQ(spans[0].x0, 0);
    EXPECT_DOUBLE_EQ(spans[0].baseline, 23);
    EXPECT_NEAR(recordAdvances(id)[0], 200.3, 0.05);
  }
}

TEST_F(MovieText, CountersShowTheirNumberCentredOnOneLine) {
  const struct {
    std::uint16_t id;
    double centre;
  } counters[] = {
      {ids::kCounterOpened, 18.5}, {ids::kCounterKeysUsed, 18.5}, {ids::kCounterAttempts, 42.525}};
  for (const auto& c : counters) {
    // The counters hold no initial text, so their layout has no runs.
    EXPECT_TRUE(field(c.id).runs.empty()) << "a counter starts empty";
    for (const std::string text : {"0", "1", "12"}) {
      const auto spans = lines(field(c.id, text));
      ASSERT_EQ(spans.size(), 1u);
      // For one digit and for two, the line's midpoint stays at the same centre, which shows the
      // field is centred.
      EXPECT_NEAR((spans[0].x0 + spans[0].x1) / 2, c.centre, 0.01) << text;
      // The first baseline lies one ascent below the top: 0.8076 × 20 = 16.152 px, so the counters
      // are laid out at 20 px.
      EXPECT_NEAR(spans[0].baseline, 0.8076 * 20, 0.01);
    }
  }
  // Three digits are wider than the small counters: the third goes to a
  // second line, below the field, and does not show.
  const auto glyphCount = [](const player::TextLayout& layout) {
    size_t n = 0;
    for (const auto& run : layout.runs) {
      n += run.glyphs.size();
    }
    return n;
  };
  // Counting every glyph across runs shows that one digit more than the field holds adds no glyph.
  // Opened holds two digits and Attempts five.
  EXPECT_EQ(glyphCount(field(ids::kCounterOpened, "00")), 2u);
  EXPECT_EQ(glyphCount(field(ids::kCounterOpened, "000")), 2u);
  EXPECT_EQ(glyphCount(field(ids::kCounterAttempts, "00000")), 5u);
  EXPECT_EQ(glyphCount(field(ids::kCounterAttempts, "000000")), 5u);
}

TEST_F(MovieText, CounterLabelsAndTitlesFitTheirFields) {
  const struct {
    std::uint16_t id;
    double left, right;
  } fields[] = {{ids::kLabelOpened, 0, 159},
                {ids::kLabelKeysUsed, 0, 161.95},
                {ids::kLabelAttempts, 0, 96},
                {ids::kTitleTextIntro, 0, 161.95},
                {ids::kTitleTextGame, 0, 161.95}};
  for (const auto& f : fields) {
    // Each field's initial text must lay out on a single line within its left and right limits.
    const auto spans = lines(field(f.id));
    ASSERT_EQ(spans.size(), 1u) << "field " << f.id;
    EXPECT_GE(spans[0].x0, f.left) << "field " << f.id;
    EXPECT_LE(spans[0].x1, f.right) << "field " << f.id;
  }
  const auto title = lines(field(ids::kTitleTextIntro));
  // 80.975 is half of 161.95, so the intro title is centred in its field.
  EXPECT_NEAR((title[0].x0 + title[0].x1) / 2, 80.975, 0.01);
}

TEST_F(MovieText, EndMessagesWrapInsideTheirBoxes) {
  const struct {
    std::uint16_t id;
    double width, height;
    size_t characters;
  } messages[] = {
      {ids::kEndMessage1, 213, 194.7, words::kEndMessages[0].size()},
      {ids::kEndMessage2, 193, 164.4, words::kEndMessages[1].size()},
      {ids::kEndMessage3, 193, 164.4, words::kEndMessages[2].size()},
      {ids::kEndMessage4, 196, 185.2, words::kEndMessages[3].size()},
  };
  for (const auto& m : messages) {
    const player::TextLayout layout = field(m.id);
    // Counting every glyph, spaces included, against the message's character count shows that
    // wrapping drops no character.
    size_t shown = 0;
    for (const auto& run : layout.runs) {
      shown += run.glyphs.size();
    }
    EXPECT_EQ(shown, m.characters) << "message " << m.id << ": every word shows";
    const auto& d = def<swf::DefineEditText>(m.id);
    // Line height is ascent plus descent at the field's size. fontHeight is in twips, so 400 means
    // 20 px and a line height of 1.0439 × 20 = 20.878 px.
    const double lineHeight = (0.8076 + 0.2363) * d.fontHeight / 20.0;
    const auto spans = lines(layout);
    EXPECT_GE(spans.size(), 4u);
    for (const LineSpan& s : spans) {
      EXPECT_GE(s.x0, -0.01) << "message " << m.id;
      EXPECT_LE(s.x1, m.width + 0.01) << "message " << m.id;
    }
    // The last line's top is its baseline less one ascent; adding the line height gives its
    // bottom, which must stay within the box.
    EXPECT_LE(spans.back().baseline - 0.8076 * d.fontHeight / 20.0 + lineHeight, m.height + 0.01)
        << "message " << m.id << " ends below its box";
  }
}

TEST_F(MovieText, CreditsAreTwoCentredLinksToTheMakersSite) {
  const auto& d = def<swf::DefineEditText>(ids::kCreditsText);
  EXPECT_TRUE(d.html);
  EXPECT_TRUE(d.noSelect);
  const player::TextLayout layout = field(ids::kCreditsText);
  const auto spans = lines(layout);
  ASSERT_EQ(spans.size(), 2u);
  // Lines are ascent plus descent apart at 14 px, plus the fields' 2 px leading (40 twips): 1.1611
  // × 14 + 2 = 18.2554 px.
  const double lineStep = (0.9248 + 0.2363) * 14 + 2;
  EXPECT_NEAR(spans[0].baseline, 0.9248 * 14, 0.01);
  EXPECT_NEAR(spans[1].baseline - spans[0].baseline, lineStep, 0.01);
  // The html field yields one link per line, each opening the maker's site in a new window.
  ASSERT_EQ(layout.links.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    const double top = static_cast<double>(i) * lineStep;
    EXPECT_NEAR((spans[i].x0 + spans[i].x1) / 2, 67.5, 0.01) << "line " << i;
    const player::TextLink& link = layout.links[i];
    EXPECT_EQ(link.href, std::string(words::kMakerSite));
    EXPECT_EQ(link.target, "_blank");
    EXPECT_NEAR(link.x0, spans[i].x0, 0.01);
    EXPECT_NEAR(link.x1, spans[i].x1, 0.01);
    EXPECT_NEAR(link.y0, top, 0.01);
    // Each link box spans its line without the leading: the second runs from 18.2554 to 34.5108
    // px, which is inside the 41.3 px limit.
    EXPECT_NEAR(link.y1, top + lineStep - 2, 0.01);
    EXPECT_LE(link.y1, 41.3) << "both lines lie inside the field";
  }
}

TEST_F(MovieText, FieldsAreReadOnlyWithEmbeddedFontsAndTheirSelectability) {
  // Each listed field must be read-only and drawn with embedded outlines; of these, only the
  // credits field has noSelect set.
  for (const int field : {68, 69, 94, 95, 96, 97, 98, 99, 100, 161, 162, 163, 164}) {
    const auto id = static_cast<std::uint16_t>(field);
    const auto& d = def<swf::DefineEditText>(id);
    EXPECT_TRUE(d.readOnly) << id;
    EXPECT_TRUE(d.useOutlines) << id;
    EXPECT_EQ(d.noSelect, id == ids::kCreditsText) << id;
    EXPECT_FALSE(d.border || d.password || d.autoSize || d.maxLength.has_value()) << id;
    ASSERT_TRUE(d.layout.has_value());
    // A leading of 40 twips is the 2 px gap the credits layout adds between lines.
    EXPECT_EQ(d.layout->leading, 40) << id;
  }
}

TEST_F(MovieText, FaceMissesInsideTheBoxButOutsideARoundedCorner) {
  const auto& face = def<swf::DefineShape>(ids::kButtonFaceLight);
  // The bounds in twips are the 80 × 40 px face centred on the origin: -40 to 40 across and -20 to
  // 20 down.
  EXPECT_EQ(face.bounds, (swf::Rect{-800, 800, -400, 400}));
  const player::ShapePaths paths = player::buildShapePaths(face.shape);
  const struct {
    double x, y;
    bool inside;
  } points[] = {{0, 0, true},          {39.9, 0, true},     {-39.9, 0, true},
                {0, -19.9, true},      {0, 19.9, true},     {39.6, -19.6, false},
                {-39.6, -19.6, false}, {39.6, 19.6, false}, {-39.6, 19.6, false},
                {36, -17, true},       {40.1, 0, false}};
  // Points just inside each edge hit. Points 0.4 px in from each corner miss, because the curves
  // cut the corners off. A point 0.1 px past the right edge misses.
  for (const auto& p : points) {
    EXPECT_EQ(player::fillContains(paths, p.x, p.y), p.inside) << p.x << "," << p.y;
  }
  const auto& teal = def<swf::DefineShape>(ids::kButtonFaceDark);
  // The dark face shares the light face's outline records; its fill is the teal colour.
  EXPECT_EQ(teal.shape.records, face.shape.records);
  EXPECT_EQ(teal.shape.fills[0].color, (swf::Rgba{0x0a, 0x5f, 0x73, 0xff}));
}

TEST_F(MovieText, ButtonsHitExactlyWhereTheirDownPictureLies) {
  const struct {
    std::uint16_t id;
    std::uint16_t restFace;
    bool arrow;
  } buttons[] = {{ids::kButtonPlay, 60, false},       {ids::kButtonRight, 63, true},
                 {ids::kButtonOpen, 60, false},       {ids::kButtonFile, 60, false},
                 {ids::kButtonAnotherKey, 60, false}, {ids::kButtonCut, 63, false},
                 {ids::kButtonLeft, 63, true},        {ids::kButtonRestart, 60, false}};
  for (const auto& b : buttons) {
    const auto& button = def<swf::DefineButton2>(b.id);
    EXPECT_FALSE(button.trackAsMenu);
    EXPECT_TRUE(button.actions.empty());
    std::set<std::pair<std::uint16_t, std::uint16_t>> down, hit, up, over;
    for (const swf::ButtonRecord& r : button.records) {
      // Records are keyed by depth and character, so the sets for the four states can be compared.
      const auto key = std::make_pair(r.depth, r.characterId);
      if (r.up) {
        up.insert(key);
      }
      if (r.over) {
        over.insert(key);
      }
      if (r.down) {
        down.insert(key);
      }
      if (r.hitTest) {
        hit.insert(key);
      }
      // Every record of an arrow button is moved up by 400 twips, 20 px; the other buttons'
      // records are not moved.
      EXPECT_EQ(r.matrix.translateY, b.arrow ? -400 : 0) << "button " << b.id;
    }
    // The hit area must be exactly the down picture: the pressed face and its down label.
    EXPECT_EQ(hit, down) << "button " << b.id;
    EXPECT_TRUE(up.count({1, b.restFace})) << "button " << b.id;
    // At rest, depth 1 shows the button's own face; when pointed it shows the other one, 60 and 63
    // being the two faces.
    EXPECT_TRUE(over.count({1, b.restFace == 60 ? 63 : 60})) << "button " << b.id;
    // Up and over each hold two records, a face and a label.
    EXPECT_EQ(up.size(), 2u);
    EXPECT_EQ(over.size(), 2u);
  }
}

}  // namespace
}  // namespace movie
