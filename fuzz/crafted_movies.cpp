/*
 * Builds crafted movies as swf::Movie values: oneFrame wraps a tag list in a one-frame movie on a
 * 320 x 480 stage and appends its ShowFrame, placing and spritePlacing make placements and
 * sprites, and square makes the shape most movies draw. Every public builder returns through
 * oneFrame; save alone turns a movie into bytes and writes them.
 */
#include "fuzz/crafted_movies.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "render/tests/draw_test_support.h"
#include "swf/writer.h"

namespace crafted {

namespace {

constexpr std::uint16_t kSquareId = 1;

swf::FillStyle solid(swf::Rgba color) {
  swf::FillStyle fill;
  fill.color = color;
  return fill;
}

// A square of `side` twips drawn round and round by `edges` edges.
swf::DefineShape square(std::uint16_t id, std::size_t edges, swf::Twips side = 2000) {
  swf::DefineShape d;
  d.version = 3;
  d.id = id;
  d.bounds = {0, 2000, 0, 2000};
  d.shape.fills.push_back(solid({200, 40, 40, 255}));
  swf::StyleChange start;
  start.moveTo = std::pair{0, 0};
  start.fillStyle1 = 1;
  d.shape.records.emplace_back(start);
  // Edge i takes step i % 4, along +x, +y, -x and -y by `side`, so every four edges close the
  // square: 6 edges draw it once, then its first two sides again.
  const swf::Twips steps[4][2] = {{side, 0}, {0, side}, {-side, 0}, {0, -side}};
  for (std::size_t i = 0; i < edges; ++i) {
    d.shape.records.emplace_back(swf::StraightEdge{steps[i % 4][0], steps[i % 4][1]});
  }
  return d;
}

}  // namespace

swf::DefineSprite spritePlacing(std::uint16_t id, std::uint16_t child, int copies) {
  swf::DefineSprite s;
  s.id = id;
  s.frameCount = 1;
  for (int c = 0; c < copies; ++c) {
    s.tags.push_back({placing(static_cast<std::uint16_t>(c + 1), child)});
  }
  s.tags.push_back({swf::ShowFrame{}});
  return s;
}

swf::Movie oneFrame(std::vector<swf::Tag> tags) {
  swf::Movie movie;
  movie.header.version = 11;
  // 6400 x 9600 twips is 320 x 480 pixels at 20 twips a pixel; 24 * 256 is 24 frames a second in
  // 8.8 fixed point.
  movie.header.frameSize = {0, 6400, 0, 9600};
  movie.header.frameRate = swf::Fixed8{24 * 256};
  movie.header.frameCount = 1;
  movie.tags = std::move(tags);
  movie.tags.push_back({swf::ShowFrame{}});
  return movie;
}

swf::PlaceObject placing(std::uint16_t depth, std::uint16_t id) {
  swf::PlaceObject p;
  p.depth = depth;
  p.characterId = id;
  // An explicit identity matrix, so callers can adjust it through `matrix->`, as textWithoutFont
  // does.
  p.matrix = swf::Matrix{};
  return p;
}

swf::Movie multiplyingSprites(int levels, int copies) {
  std::vector<swf::Tag> tags{{square(kSquareId, 4)}};
  const std::uint16_t first = 10;
  // Sprites are made from the deepest up, so each child is defined before the sprite placing it:
  // with levels 3 and copies 2, sprite 12 places the square twice, 11 places 12 twice, 10 places
  // 11 twice, and placing 10 puts 2^3 = 8 squares on the stage.
  for (int i = levels - 1; i >= 0; --i) {
    const auto id = static_cast<std::uint16_t>(first + i);
    const auto child = i + 1 < levels ? static_cast<std::uint16_t>(id + 1) : kSquareId;
    tags.push_back({spritePlacing(id, child, copies)});
  }
  tags.push_back({placing(1, first)});
  return oneFrame(std::move(tags));
}

swf::Movie spriteRing(int count) {
  std::vector<swf::Tag> tags;
  const std::uint16_t first = 10;
  for (int i = 0; i < count; ++i) {
    const auto id = static_cast<std::uint16_t>(first + i);
    // The last sprite places sprite 10, closing the ring; with count 1, sprite 10 places itself.
    // No sprite places the square.
    const auto next = i + 1 < count ? static_cast<std::uint16_t>(id + 1) : first;
    tags.push_back({spritePlacing(id, next, 1)});
  }
  tags.push_back({placing(1, first)});
  return oneFrame(std::move(tags));
}

swf::Movie shapeOfEdges(std::size_t edges) {
  return oneFrame({{square(kSquareId, edges)}, {placing(1, kSquareId)}});
}

swf::Movie manyShapes(std::size_t bytes, std::size_t edgesEach) {
  // Every shape is the same size in the file: write one to learn it.
  // Small squares: short edges, as few bits each as the format allows.
  constexpr swf::Twips kSide = 20;
  // Both movies share the header and the ShowFrame, so the difference is the one shape tag alone.
  const std::size_t one =
      swf::writeMovie(oneFrame({{square(kSquareId, edgesEach, kSide)}})).size() -
      swf::writeMovie(oneFrame({})).size();
  std::vector<swf::Tag> tags;
  // Sizes are summed, not written: shapes are added until the sum reaches `bytes`, giving
  // ceil(bytes / one) shapes with ids from 1 up; bytes 0 gives none.
  for (std::size_t made = 0, id = kSquareId; made < bytes; made += one, ++id) {
    tags.push_back({square(static_cast<std::uint16_t>(id), edgesEach, kSide)});
  }
  return oneFrame(std::move(tags));
}

swf::Movie declaredPicture(std::uint32_t width, std::uint32_t height) {
  swf::DefineBitsJpeg picture;
  picture.id = 2;
  render::testing::Picture small{16, 16,
                                 std::vector<swf::Rgba>(256, swf::Rgba{128, 128, 128, 255})};
  picture.jpegData =
      render::testing::declaringSize(render::testing::encodeJpeg(small), width, height);
  swf::DefineShape frame = square(kSquareId, 4);
  swf::FillStyle fill;
  fill.type = swf::FillType::ClippedBitmap;
  fill.bitmapId = 2;
  // 20 << 16 is 20.0 in 16.16 fixed point on both axes; bitmap id 2 is the picture defined above.
  fill.matrix.scale = std::pair{swf::Fixed16{20 << 16}, swf::Fixed16{20 << 16}};
  frame.shape.fills = {fill};
  return oneFrame({{picture}, {frame}, {placing(1, kSquareId)}});
}

swf::Movie ofVersion(std::uint8_t version) {
  swf::Movie movie = shapeOfEdges(4);
  movie.header.version = version;
  return movie;
}

swf::Movie textWithoutFont() {
  swf::DefineText text;
  text.id = 3;
  text.bounds = {0, 2000, 0, 400};
  swf::TextRecord record;
  // Fonts 40 and 41 are defined nowhere in the movie, for the text and the field alike.
  record.fontId = 40;
  record.textHeight = 240;
  record.color = swf::Rgba{0, 0, 0, 255};
  record.glyphs = {{0, 200}, {1, 200}};
  text.records = {record};
  swf::DefineEditText field;
  field.id = 4;
  field.bounds = {0, 2000, 0, 400};
  field.fontId = 41;
  field.fontHeight = 240;
  field.initialText = "hola";
  swf::PlaceObject fieldAt = placing(2, 4);
  // 800 twips (40 pixels) down, below the text's bounds of 400 twips.
  fieldAt.matrix->translateY = 800;
  return oneFrame({{text}, {field}, {placing(1, 3)}, {fieldAt}});
}

swf::Movie sounds(const swf::Bytes& mp3) {
  auto defineSound = [](std::uint16_t id, swf::Bytes frames) {
    swf::DefineSound s;
    s.id = id;
    s.sampleCount = 1152;
    s.data.assign(2 + frames.size(), 0);  // first no seek samples, then the frames
    std::copy(frames.begin(), frames.end(), s.data.begin() + 2);
    return s;
  };
  swf::Bytes damaged = mp3;
  // From index 4 on, every seventh byte is XORed with a fixed mask; the first four bytes stay.
  // Both sounds are started in the same frame.
  for (std::size_t i = 4; i < damaged.size(); i += 7) {
    damaged[i] = static_cast<std::uint8_t>(damaged[i] ^ 0x5A);
  }
  return oneFrame({{defineSound(5, mp3)},
                   {defineSound(6, damaged)},
                   {swf::StartSound{5, {}}},
                   {swf::StartSound{6, {}}}});
}

std::size_t save(const std::string& path, const swf::Movie& movie) {
  const swf::Bytes bytes = swf::writeMovie(movie);
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  if (!out) {
    throw std::runtime_error("cannot write " + path);
  }
  return bytes.size();
}

}  // namespace crafted
