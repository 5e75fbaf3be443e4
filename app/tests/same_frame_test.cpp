/*
 * Checks that sameFrame compares two draw lists by what they would show. A fixture builds one
 * frame, each test changes a copy, and each comparison is checked both ways round. Shapes and the
 * font are fixture members, so pointing at another one counts as a change. Wholly transparent
 * drawing is ignored, including a mask group whose masked content is all transparent; a mask's
 * outline shape counts at any alpha.
 */
#include "app/same_frame.h"

#include <gtest/gtest.h>

#include <functional>

namespace app {
namespace {

class SameFrame : public ::testing::Test {
 protected:
  // A frame with a shape, a masked run of text and the mask markers.
  player::DrawList frame() {
    // The tests reach commands by fixed index: 0 the shape, 1 BeginMask, 2 the mask's outline, 3
    // BeginMasked, 4 the text, 5 EndMask.
    player::DrawList list;
    list.commands.emplace_back(player::ShapeDraw{&shapeA, {2, 0, 0, 2, 10, 20}, {}});
    list.commands.emplace_back(player::BeginMask{});
    list.commands.emplace_back(player::ShapeDraw{&shapeB, {}, {}});
    list.commands.emplace_back(player::BeginMasked{});
    player::TextDraw text;
    text.font = &font;
    text.sizePx = 15;
    text.color = {255, 255, 255, 255};
    text.glyphs = {{3, 0, 12}, {4, 9.5, 12}};
    list.commands.emplace_back(text);
    list.commands.emplace_back(player::EndMask{});
    return list;
  }

  swf::DefineShape shapeA, shapeB;
  swf::DefineFont3 font;
};

TEST_F(SameFrame, AFrameBuiltTheSameWayIsTheSame) { EXPECT_TRUE(sameFrame(frame(), frame())); }

TEST_F(SameFrame, AnyVisibleChangeMakesAnotherFrame) {
  const struct {
    const char* what;
    std::function<void(player::DrawList&)> change;
  } cases[] = {
      {"a shape moves", [](auto& f) { std::get<player::ShapeDraw>(f.commands[0]).matrix.tx += 1; }},
      {"another shape",
       [this](auto& f) { std::get<player::ShapeDraw>(f.commands[0]).shape = &shapeB; }},
      {"alpha", [](auto& f) { std::get<player::ShapeDraw>(f.commands[0]).color.aMul = 0.5; }},
      {"a glyph moves",
       [](auto& f) { std::get<player::TextDraw>(f.commands[4]).glyphs[1].x = 10; }},
      {"another glyph",
       [](auto& f) { std::get<player::TextDraw>(f.commands[4]).glyphs[0].index = 5; }},
      {"a glyph fewer",
       [](auto& f) { std::get<player::TextDraw>(f.commands[4]).glyphs.pop_back(); }},
      {"text colour",
       [](auto& f) {
         std::get<player::TextDraw>(f.commands[4]).color = {10, 95, 115, 255};
       }},
      {"text size", [](auto& f) { std::get<player::TextDraw>(f.commands[4]).sizePx = 14; }},
      {"mask gone",
       [](auto& f) {
         // Drops indexes 1 to 3 and then the closing EndMask, leaving the same shape and text but
         // with the text unmasked.
         f.commands.erase(f.commands.begin() + 1, f.commands.begin() + 4);
         f.commands.pop_back();
       }},
      {"a command more", [](auto& f) { f.commands.emplace_back(player::EndMask{}); }},
      {"marker swapped", [](auto& f) { f.commands[3] = player::BeginMask{}; }},
      {"background",
       [](auto& f) {
         f.background = {0, 0, 0, 255};
       }},
  };
  for (const auto& c : cases) {
    player::DrawList changed = frame();
    c.change(changed);
    // Checked in both orders, so a difference seen from only one side still fails.
    EXPECT_FALSE(sameFrame(frame(), changed)) << c.what;
    EXPECT_FALSE(sameFrame(changed, frame())) << c.what;
  }
}

// A shape with an alpha multiplier of 0 and nothing added, which the tests treat as wholly
// transparent; x lets a test place it elsewhere.
player::ShapeDraw faded(const swf::DefineShape* shape, double x) {
  player::ShapeDraw draw{shape, {1, 0, 0, 1, x, 0}, {}};
  draw.color.aMul = 0;
  return draw;
}

TEST_F(SameFrame, WhatIsWhollyTransparentDoesNotCount) {
  player::DrawList withFaded = frame();
  withFaded.commands.insert(withFaded.commands.begin(), faded(&shapeB, 5));
  EXPECT_TRUE(sameFrame(frame(), withFaded));

  player::DrawList moved = withFaded;
  std::get<player::ShapeDraw>(moved.commands[0]).matrix.tx = 50;  // moving, still unseen
  EXPECT_TRUE(sameFrame(withFaded, moved));

  player::DrawList fadingIn = withFaded;
  // An added alpha of 1 outweighs the zero multiplier, so this shape must count again.
  std::get<player::ShapeDraw>(fadingIn.commands[0]).color.aAdd = 1;
  EXPECT_FALSE(sameFrame(withFaded, fadingIn));
}

TEST_F(SameFrame, AMaskOverNothingVisibleDoesNotCount) {
  player::DrawList withFadedMask = frame();
  // A mask group whose only masked content is a faded shape; put in front of the frame it must
  // change nothing.
  const std::vector<player::DrawCommand> group{
      player::BeginMask{}, player::ShapeDraw{&shapeA, {}, {}}, player::BeginMasked{},
      faded(&shapeB, 3), player::EndMask{}};
  withFadedMask.commands.insert(withFadedMask.commands.begin(), group.begin(), group.end());
  EXPECT_TRUE(sameFrame(frame(), withFadedMask));

  player::DrawList shown = withFadedMask;
  // Index 3 is the faded shape inside the inserted group.
  std::get<player::ShapeDraw>(shown.commands[3]).color.aMul = 1;
  EXPECT_FALSE(sameFrame(frame(), shown));

  player::DrawList unclosed = withFadedMask;  // masks left open count as they stand
  // Without the group's EndMask its mask stays open over the frame's own commands, so the frames
  // must differ.
  unclosed.commands.erase(unclosed.commands.begin() + 4);
  EXPECT_FALSE(sameFrame(frame(), unclosed));
}

TEST_F(SameFrame, AMaskOutlineCountsWhateverItsAlpha) {
  player::DrawList a = frame();
  // Index 2 is the mask's outline; even fully faded, moving it must still make another frame.
  std::get<player::ShapeDraw>(a.commands[2]) = faded(&shapeB, 0);  // the mask's outline
  player::DrawList b = a;
  std::get<player::ShapeDraw>(b.commands[2]).matrix.tx = 30;
  EXPECT_FALSE(sameFrame(a, b));
}

}  // namespace
}  // namespace app
