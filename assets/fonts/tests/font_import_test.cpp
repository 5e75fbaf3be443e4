/*
 * Tests importFont on the Jura Light face: glyph order and deduplication, written metrics, case
 * scaling of advances, outlines and kerning, closed contours, alignment zones, width targets and
 * thrown errors, plus the half-float encoding. Fixture imports one scaled and one unscaled version
 * of the same request and compares them.
 */
#include "assets/fonts/font_import.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <variant>

#include "assets/fonts/faces.h"
#include "assets/fonts/text_runs.h"

namespace fonts {
namespace {

TEST(HalfFloat, EncodesTheValuesZonesHold) {
  struct Case {
    float value;
    std::uint16_t bits;
  };
  // Cases follow binary16: 65504 is the largest finite value, 1e6 overflows to infinity, 2047.9
  // carries out of the mantissa and 5.96e-8 is one subnormal step.
  const Case cases[] = {
      {0.0f, 0x0000},      {1.0f, 0x3C00},    {-2.0f, 0xC000},    {0.5f, 0x3800},
      {65504.0f, 0x7BFF},  {1e6f, 0x7C00},    {1024.0f, 0x6400},  {-37.25f, 0xD0A8},
      {0.333333f, 0x3555}, {2047.9f, 0x6800}, {5.96e-8f, 0x0001}, {700.3f, 0x6179},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(toHalfFloat(c.value), c.bits) << "value " << c.value;
  }
}

FontRequest smallRequest() {
  FontRequest r;
  r.facePath = juraLightPath();
  r.id = 61;
  r.name = "Test Face";
  r.fullName = "Test Face Light";
  r.ascent = 0.8076;
  r.descent = 0.2363;
  r.leading = 0.0439;
  // The codes are unsorted, repeat A and include a space and a no-break space, so sorting,
  // deduplication and empty outlines all get exercised.
  r.codes = {U'V', U'A', U' ', U'a', U'O', U'T', 0xA0, U'A'};
  r.upperScale = 1.25;
  r.lowerScale = 1.1;
  return r;
}

struct Fixture : ::testing::Test {
  static const ImportedFont& plain() {
    // A function-local static, so the import runs once and every test reads the same result.
    static const ImportedFont font = importFont(smallRequest());
    return font;
  }
  static const ImportedFont& unscaled() {
    static const ImportedFont font = [] {
      FontRequest r = smallRequest();
      r.upperScale = r.lowerScale = 1;
      return importFont(r);
    }();
    return font;
  }
  static size_t indexOf(const swf::DefineFont3& f, char32_t c) {
    for (size_t i = 0; i < f.codes.size(); ++i) {
      if (f.codes[i] == c) {
        return i;
      }
    }
    // Returning 0 after the failure lets the caller go on reading glyph 0's data.
    ADD_FAILURE() << "no glyph for " << static_cast<unsigned>(c);
    return 0;
  }
};

TEST_F(Fixture, CarriesTheCharactersOnceInCodeOrderWithOneLayoutEntryEach) {
  const swf::DefineFont3& f = plain().font;
  // Sorted by code with the duplicate A removed; U+00A0 comes last.
  const std::vector<std::uint16_t> expected = {0x20, U'A', U'O', U'T', U'V', U'a', 0xA0};
  EXPECT_EQ(f.codes, expected);
  ASSERT_TRUE(f.layout.has_value());
  EXPECT_EQ(f.glyphs.size(), expected.size());
  EXPECT_EQ(f.layout->advances.size(), expected.size());
  EXPECT_EQ(f.layout->bounds.size(), expected.size());
  EXPECT_EQ(plain().alignZones.zones.size(), expected.size());
  EXPECT_EQ(f.name, "Test Face");
  EXPECT_EQ(plain().fontName.name, "Test Face Light");
  EXPECT_NE(plain().fontName.copyright.find("Jura"), std::string::npos)
      << plain().fontName.copyright;
  EXPECT_FALSE(f.bold);
  EXPECT_FALSE(f.italic);
  EXPECT_EQ(f.languageCode, 1);
}

TEST_F(Fixture, WritesTheRequestedMetricsOnTheWholeUnitsOfA1024Em) {
  const swf::FontLayout& l = *plain().font.layout;
  // 0.8076, 0.2363 and 0.0439 of 1024 round to 827, 242 and 45, each stored times 20.
  EXPECT_EQ(l.ascent, 827 * 20);
  EXPECT_EQ(l.descent, 242 * 20);
  EXPECT_EQ(l.leading, 45 * 20);
}

TEST_F(Fixture, ScalesCapitalsAndLowercaseByTheirOwnFactors) {
  const swf::FontLayout& scaled = *plain().font.layout;
  const swf::FontLayout& raw = *unscaled().font.layout;
  const struct {
    char32_t c;
    double scale;
  } cases[] = {{U'A', 1.25}, {U'O', 1.25}, {U' ', 1.25}, {U'a', 1.1}};
  for (const auto& c : cases) {
    const size_t i = indexOf(plain().font, c.c);
    // One unit of slack covers the rounding of advances; xMax gets two because bounds are taken
    // with floor and ceil.
    EXPECT_NEAR(scaled.advances[i], raw.advances[i] * c.scale, 1.0)
        << "U+" << static_cast<unsigned>(c.c);
    // The outline widens with the advance; the height stays.
    EXPECT_NEAR(scaled.bounds[i].xMax, raw.bounds[i].xMax * c.scale, 2.0);
    // yMin must match exactly, since the y scale does not depend on letter case.
    EXPECT_EQ(scaled.bounds[i].yMin, raw.bounds[i].yMin);
  }
}

TEST_F(Fixture, GlyphShapesAreClosedFilledContoursInsideTheirBounds) {
  const swf::DefineFont3& f = plain().font;
  for (size_t g = 0; g < f.glyphs.size(); ++g) {
    const auto& records = f.glyphs[g].records;
    const swf::Rect& b = f.layout->bounds[g];
    if (f.codes[g] == 0x20 || f.codes[g] == 0xA0) {
      EXPECT_TRUE(records.empty()) << "a space has no outline";
      continue;
    }
    ASSERT_FALSE(records.empty()) << "glyph " << g;
    const auto* first = std::get_if<swf::StyleChange>(&records.front());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->fillStyle0, 1u);
    // Edges are deltas, so the walk sums them from each move and requires every contour to end
    // where it began.
    long x = 0, y = 0, startX = 0, startY = 0;
    int contours = 0;
    // 400 units is about 0.02 em of slack.
    const auto inside = [&](long px, long py) {
      // Quadratic control points may stray a little outside the true bounds.
      EXPECT_TRUE(px >= b.xMin - 400 && px <= b.xMax + 400 && py >= b.yMin - 400 &&
                  py <= b.yMax + 400)
          << "glyph " << g << " point " << px << "," << py;
    };
    for (const auto& record : records) {
      if (const auto* s = std::get_if<swf::StyleChange>(&record)) {
        if (s->moveTo) {
          if (contours > 0) {
            EXPECT_EQ(std::make_pair(x, y), std::make_pair(startX, startY)) << "glyph " << g;
          }
          x = startX = s->moveTo->first;
          y = startY = s->moveTo->second;
          ++contours;
        }
      } else if (const auto* e = std::get_if<swf::StraightEdge>(&record)) {
        x += e->dx;
        y += e->dy;
      } else if (const auto* c = std::get_if<swf::CurvedEdge>(&record)) {
        inside(x + c->controlDx, y + c->controlDy);
        x += c->controlDx + c->anchorDx;
        y += c->controlDy + c->anchorDy;
      }
      inside(x, y);
    }
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(startX, startY)) << "glyph " << g;
    EXPECT_GE(contours, 1);
  }
  // The O of a cubic face comes out as several quadratics.
  int curves = 0;
  for (const auto& record : f.glyphs[indexOf(f, U'O')].records) {
    curves += std::holds_alternative<swf::CurvedEdge>(record) ? 1 : 0;
  }
  EXPECT_GE(curves, 8);
}

TEST_F(Fixture, AlignZonesForEveryGlyphButTheSpaces) {
  const swf::DefineFontAlignZones& z = plain().alignZones;
  EXPECT_EQ(z.fontId, 61);
  EXPECT_EQ(z.csmTableHint, 1);
  for (size_t g = 0; g < z.zones.size(); ++g) {
    const bool space = plain().font.codes[g] == 0x20 || plain().font.codes[g] == 0xA0;
    EXPECT_EQ(z.zones[g].maskX, !space) << "glyph " << g;
    EXPECT_EQ(z.zones[g].maskY, !space) << "glyph " << g;
  }
  // The A's horizontal zone spans its width in 1024ths of an em.
  const size_t a = indexOf(plain().font, U'A');
  const swf::Rect& b = plain().font.layout->bounds[a];
  EXPECT_EQ(z.zones[a].data[0][1], toHalfFloat(static_cast<float>((b.xMax - b.xMin) / 20.0)));
}

TEST_F(Fixture, KernsThePairsTheFaceKernsScaledWithTheFirstGlyph) {
  const auto find = [](const swf::DefineFont3& f, char32_t a, char32_t b) {
    for (const auto& k : f.layout->kerning) {
      if (k.code1 == a && k.code2 == b) {
        return static_cast<int>(k.adjustment);
      }
    }
    return 0;
  };
  // The unscaled import gives the face's own A–V kerning, and the scaled one must be about 1.25
  // times it because A is a capital; an absent pair reads as 0.
  const int raw = find(unscaled().font, U'A', U'V');
  EXPECT_LT(raw, 0) << "the face kerns A and V";
  EXPECT_NEAR(find(plain().font, U'A', U'V'), raw * 1.25, 1.0);
  EXPECT_EQ(find(plain().font, U' ', U' '), 0);
}

TEST(FontImportTargets, MeetsEveryTargetWithSmallCorrections) {
  FontRequest r = smallRequest();
  // "AVA" at 15 px asked as 40 px wants about 2.667 em; the three texts share A and T in different
  // counts.
  r.targets = {{U"AVA", 15, 40.0}, {U"TOTA", 12, 37.5}, {U"aa", 20, 21.0}};
  const ImportedFont font = importFont(r);
  for (const AdvanceTarget& t : r.targets) {
    EXPECT_NEAR(exactLineAdvance(font.font, t.text, t.sizePx), t.advancePx, 1e-3);
    // setLine is allowed 0.03 px more than the exact sum.
    EXPECT_NEAR(lineAdvance(setLine(font.font, t.text, t.sizePx)), t.advancePx, 0.03);
  }
}

TEST(FontImportTargets, RejectsTargetsThatContradictEachOther) {
  FontRequest r = smallRequest();
  // The same text at the same size with two widths gives identical rows, a zero pivot and a throw.
  r.targets = {{U"AV", 15, 30.0}, {U"AV", 15, 31.0}};
  EXPECT_THROW(importFont(r), std::runtime_error);
}

TEST(FontImportErrors, ReportsAMissingFaceOrGlyph) {
  FontRequest r = smallRequest();
  r.facePath = "/nonexistent/face.otf";
  EXPECT_THROW(importFont(r), std::runtime_error);
  r = smallRequest();
  r.codes.push_back(0x4E2D);  // a Han character Jura lacks
  EXPECT_THROW(importFont(r), std::runtime_error);
  r = smallRequest();
  r.codes.clear();
  EXPECT_THROW(importFont(r), std::runtime_error);
}

TEST(SetLine, RoundsPenPositionsNotAdvances) {
  const ImportedFont font = importFont(smallRequest());
  const std::u32string text = U"AVATAVATAVATAVAT";
  const auto entries = setLine(font.font, text, 13);
  ASSERT_EQ(entries.size(), text.size());
  EXPECT_NEAR(lineAdvance(entries), exactLineAdvance(font.font, text, 13), 0.025);
  // B is not among the imported codes, so setting it throws.
  EXPECT_THROW(setLine(font.font, U"AB", 13), std::runtime_error);
}

}  // namespace
}  // namespace fonts
