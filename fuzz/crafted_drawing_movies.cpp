/*
 * Builds small one-frame movies in which one parameter scales the drawing work: the number of
 * pictures, path edges, placements, repeated glyphs, mask layers or text characters, or a JPEG's
 * declared size and scan count. Two helpers make the shapes. One is a zigzag path, filled or
 * stroked, and the other is a square filled with a clipped bitmap. Each public builder defines its
 * characters, places them through placing and wraps the tags with oneFrame. Definitions always
 * come before the placements that name them.
 */
#include "fuzz/crafted_drawing_movies.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "fuzz/crafted_movies.h"
#include "render/tests/draw_test_support.h"

namespace crafted {
namespace {

// A zigzag of `edges` edges of one pixel across and down, from the
// stage's corner: filled, or drawn with a line when `lineTwips` is given.
swf::DefineShape zigzag(std::uint16_t id, std::size_t edges, std::uint16_t lineTwips = 0) {
  swf::DefineShape d;
  d.version = 3;
  d.id = id;
  d.bounds = {0, 6400, 0, 9600};
  swf::StyleChange start;
  start.moveTo = std::pair{200, 200};
  if (lineTwips > 0) {
    swf::LineStyle line;
    line.width = lineTwips;
    line.color = swf::Rgba{40, 40, 200, 255};
    d.shape.lines = {line};
    // Style index 1 names the first entry of the style list set here.
    start.lineStyle = 1;
  } else {
    swf::FillStyle fill;
    fill.color = swf::Rgba{200, 40, 40, 255};
    d.shape.fills = {fill};
    start.fillStyle1 = 1;
  }
  d.shape.records.emplace_back(start);
  for (std::size_t i = 0; i < edges; ++i) {
    // Back and forth over the stage, so that every edge is drawn on it.
    const swf::Twips dx = (i / 200) % 2 == 0 ? 20 : -20;
    d.shape.records.emplace_back(swf::StraightEdge{dx, i % 2 == 0 ? 20 : -20});
  }
  return d;
}

// A square of `side` twips at the stage's corner filled with picture `bitmap`.
swf::DefineShape pictureSquare(std::uint16_t id, std::uint16_t bitmap, swf::Twips side) {
  swf::DefineShape d;
  d.version = 3;
  d.id = id;
  d.bounds = {0, side, 0, side};
  swf::FillStyle fill;
  fill.type = swf::FillType::ClippedBitmap;
  fill.bitmapId = bitmap;
  d.shape.fills = {fill};
  swf::StyleChange start;
  start.moveTo = std::pair{0, 0};
  start.fillStyle1 = 1;
  d.shape.records.emplace_back(start);
  // The four edges return to the start, closing the outline.
  for (const auto& [dx, dy] : {std::pair{side, 0}, {0, side}, {-side, 0}, {0, -side}}) {
    d.shape.records.emplace_back(swf::StraightEdge{dx, dy});
  }
  return d;
}

render::testing::Picture greyPicture() {
  return {16, 16, std::vector<swf::Rgba>(256, swf::Rgba{128, 128, 128, 255})};
}

}  // namespace

swf::Movie manyPictures(int count, std::uint32_t side) {
  std::vector<swf::Tag> tags;
  const swf::Bytes jpeg =
      render::testing::declaringSize(render::testing::encodeJpeg(greyPicture()), side, side);
  for (int i = 0; i < count; ++i) {
    swf::DefineBitsJpeg picture;
    // Picture ids 1000 + i and square ids 1 + i stay apart only while count is below 1000.
    picture.id = static_cast<std::uint16_t>(1000 + i);
    picture.jpegData = jpeg;
    // The trailing byte keeps any two pictures' data from being equal.
    picture.jpegData.push_back(static_cast<std::uint8_t>(i));  // each one its own
    const auto square = static_cast<std::uint16_t>(1 + i);
    tags.push_back({picture});
    // 2000 twips makes a square of 100 pixels.
    tags.push_back({pictureSquare(square, picture.id, 2000)});
    tags.push_back({placing(square, square)});
  }
  return oneFrame(std::move(tags));
}

swf::Movie progressivePicture(std::uint32_t side, int scans) {
  swf::DefineBitsJpeg picture;
  picture.id = 2;
  picture.jpegData = render::testing::declaringSize(
      render::testing::encodeJpeg(greyPicture(), 90, scans), side, side);
  return oneFrame({{picture}, {pictureSquare(1, 2, 4000)}, {placing(1, 1)}});
}

swf::Movie placedShape(std::size_t edges, int placements) {
  std::vector<swf::Tag> tags{{zigzag(1, edges)}};
  for (int i = 0; i < placements; ++i) {
    // Every placement shows shape 1; only the first argument changes.
    tags.push_back({placing(static_cast<std::uint16_t>(i + 1), 1)});
  }
  return oneFrame(std::move(tags));
}

swf::Movie repeatedGlyph(std::size_t edges, std::size_t repeats) {
  swf::DefineFont3 font;
  font.id = 2;
  font.name = "zigzag";
  font.wideOffsets = true;
  font.glyphs.push_back(zigzag(0, edges).shape);
  // The glyph keeps only its outline records; the fill list is emptied.
  font.glyphs[0].fills.clear();
  font.codes = {'z'};
  swf::DefineText text;
  text.id = 3;
  text.bounds = {0, 6400, 0, 9600};
  // A record holds at most 255 glyphs: as many records as it takes.
  for (std::size_t left = repeats; left > 0;) {
    swf::TextRecord record;
    record.fontId = 2;
    record.textHeight = 400;
    record.color = swf::Rgba{0, 0, 0, 255};
    record.yOffset = 400;
    record.glyphs.assign(std::min<std::size_t>(left, 255), swf::GlyphEntry{0, 0});
    left -= record.glyphs.size();
    text.records.push_back(std::move(record));
  }
  return oneFrame({{font}, {text}, {placing(1, 3)}});
}

swf::Movie wideLine(std::size_t edges, std::uint16_t widthTwips) {
  return oneFrame({{zigzag(1, edges, widthTwips)}, {placing(1, 1)}});
}

swf::Movie nestedMasks(int depth) {
  swf::DefineShape square = zigzag(1, 4);
  std::vector<swf::Tag> tags{{square}};
  for (int i = 0; i < depth; ++i) {
    swf::PlaceObject mask = placing(static_cast<std::uint16_t>(i + 1), 1);
    // Every mask's clipDepth is depth + 1, the value passed to the final placement below; with
    // depth 0, only that placement is made.
    mask.clipDepth = static_cast<std::uint16_t>(depth + 1);
    tags.push_back({mask});
  }
  tags.push_back({placing(static_cast<std::uint16_t>(depth + 1), 1)});
  return oneFrame(std::move(tags));
}

swf::Movie longLine(std::size_t characters, bool html) {
  swf::DefineFont3 font;
  font.id = 2;
  font.name = "square";
  font.glyphs.push_back(zigzag(0, 4).shape);
  font.glyphs[0].fills.clear();
  font.codes = {'a'};
  font.layout = swf::FontLayout{900, 200, 0, {512}, {swf::Rect{}}, {}};
  swf::DefineEditText field;
  field.id = 3;
  field.bounds = {0, 6400, 0, 600};
  field.fontId = 2;
  field.fontHeight = 240;
  field.textColor = swf::Rgba{0, 0, 0, 255};
  field.html = html;
  if (html) {
    // Each character in its own link, so that the reader keeps a style for each.
    std::string text;
    // One link is added for each 16 characters: 16 characters give 1 link, and 17 give 2.
    for (std::size_t i = 0; i < characters; i += 16) {
      text += "<a href=\"x\">a</a>";
    }
    field.initialText = std::move(text);
  } else {
    // The plain text holds exactly `characters` letters.
    field.initialText = std::string(characters, 'a');
  }
  return oneFrame({{font}, {field}, {placing(1, 3)}});
}

}  // namespace crafted
