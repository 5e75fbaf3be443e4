// A text field whose HTML asks for a size or a letter spacing no glyph can be
// drawn at: the movie written and read back, played and shot as the driver
// shoots it. The shot is written, and it holds every other object.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "player/tests/test_movie.h"
#include "render/renderer.h"
#include "render/tests/draw_test_support.h"
#include "swf/reader.h"
#include "swf/writer.h"

namespace render::testing {
namespace {

constexpr std::uint16_t kFontId = 1, kBelowId = 2, kFieldId = 3, kAboveId = 4;

// A red half below the field and a blue half above it; the field's glyphs
// are blank, so a stage drawn right looks the same with it or without it.
swf::Movie movieWith(const std::string& html, bool withField) {
  swf::DefineEditText field;
  field.id = kFieldId;
  field.bounds = {0, 300 * 20, 0, 100 * 20};
  field.fontId = kFontId;
  field.fontHeight = 400;
  field.textColor = swf::Rgba{0, 0, 0, 255};
  field.html = true;
  field.multiline = true;
  field.readOnly = true;
  field.initialText = html;
  std::vector<swf::TagBody> definitions = {
      player::testing::evenFont(kFontId, U"AB"),
      player::testing::rectangle(kBelowId, 0, 0, 320, 240, {255, 0, 0, 255}),
      field,
      player::testing::rectangle(kAboveId, 0, 240, 320, 480, {0, 0, 255, 255}),
  };
  player::testing::Frame frame = {player::testing::place(1, kBelowId),
                                  player::testing::place(3, kAboveId)};
  if (withField) {
    frame.push_back(player::testing::place(2, kFieldId, "", 10, 10));
  }
  const swf::Bytes bytes = swf::writeMovie(player::testing::movie(definitions, {frame}));
  return swf::readMovie(bytes);
}

// The stage after the first frame, written as a PNG and read back.
std::unique_ptr<Shot> shotOf(const swf::Movie& movie, const std::string& name) {
  const player::testing::TestPlayer played(movie);
  played.ticks(1);
  // Named for this process: test runs of other checkouts share the folder.
  const auto path = std::filesystem::temp_directory_path() /
                    ("html_text_shot_" + name + "_" + std::to_string(getpid()) + ".png");
  Renderer().writePng(played.player->drawList(), 1, path.string());
  auto shot = std::make_unique<Shot>(path.string());
  std::filesystem::remove(path);
  return shot;
}

struct AskedText {
  const char* name;
  const char* html;
};

class HtmlTextPastTheLimits : public ::testing::TestWithParam<AskedText> {};

TEST_P(HtmlTextPastTheLimits, LeavesTheShotWholeWithEveryOtherObject) {
  const std::string html = GetParam().html;
  const auto shot = shotOf(movieWith(html, true), GetParam().name);
  const auto without = shotOf(movieWith(html, false), GetParam().name);
  EXPECT_EQ(differingPixels(*shot, *without), 0);
  EXPECT_PIXEL(*shot, 160, 120, (swf::Rgba{255, 0, 0, 255}), 0);
  EXPECT_PIXEL(*shot, 160, 360, (swf::Rgba{0, 0, 255, 255}), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Asked, HtmlTextPastTheLimits,
    ::testing::Values(AskedText{"size_inf", R"(<font size="inf">AB</font>)"},
                      AskedText{"size_1e308", R"(<font size="1e308">AB</font>)"},
                      AskedText{"size_plus_1e308_twice",
                                R"(<font size="+1e308"><font size="+1e308">AB</font></font>)"},
                      AskedText{"size_minus_inf", R"(<font size="-inf">AB</font>)"},
                      AskedText{"letterspacing_nan", R"(<font letterspacing="nan">AB</font>)"},
                      AskedText{"letterspacing_minus_1e308",
                                R"(<font letterspacing="-1e308">ABABAB</font>)"},
                      AskedText{"letterspacing_inf", R"(<font letterSpacing="inf">AB</font>)"}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace render::testing
