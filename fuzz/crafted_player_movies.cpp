/*
 * Builds movies that load the player while it plays, each on top of a crafted movie: inFrames
 * drops that movie's closing placement and ShowFrame, keeping its definitions, then appends the
 * given frames, each closed by a ShowFrame, and sets the frame count. The builders reuse
 * spritePlacing, placing, shapeOfEdges and multiplyingSprites.
 */
#include "fuzz/crafted_player_movies.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "fuzz/crafted_movies.h"

namespace crafted {

namespace {

constexpr std::uint16_t kSquare = 1;  // the square every crafted movie holds

// The definitions of a crafted movie that ends with its one placement and
// its ShowFrame, then the given frames: each frame's tags and a ShowFrame.
swf::Movie inFrames(swf::Movie movie, const std::vector<std::vector<swf::TagBody>>& frames) {
  // The movie must end with one placement and a ShowFrame, as shapeOfEdges and multiplyingSprites
  // do; dropping both leaves the square defined but unplaced.
  movie.tags.resize(movie.tags.size() - 2);
  for (const auto& frame : frames) {
    for (const auto& body : frame) {
      movie.tags.push_back({body});
    }
    movie.tags.push_back({swf::ShowFrame{}});
  }
  movie.header.frameCount = static_cast<std::uint16_t>(frames.size());
  return movie;
}

}  // namespace

swf::Movie longNamePlacedOften(std::size_t nameBytes, int copies, int frames) {
  constexpr std::uint16_t kNamed = 10, kMany = 11;
  constexpr int kEachFrame = 40;
  swf::DefineSprite holder = spritePlacing(kNamed, kSquare, 1);
  // spritePlacing puts the placements before the ShowFrame, so with one copy the front tag is the
  // holder's only placement, which takes the name.
  std::get<swf::PlaceObject>(holder.tags.front().body).name = std::string(nameBytes, 'n');
  const swf::DefineSprite many = spritePlacing(kMany, kNamed, copies);
  std::vector<std::vector<swf::TagBody>> timeline(static_cast<std::size_t>(frames));
  timeline[0] = {holder, many};
  int depth = 0;
  // Depths keep rising across frames, so no placement replaces another: with 7 frames and 100
  // copies, depths run 1 to 280 and 28,000 holders carry the name.
  for (auto& frame : timeline) {
    for (int i = 0; i < kEachFrame; ++i) {
      frame.emplace_back(placing(static_cast<std::uint16_t>(++depth), kMany));
    }
  }
  return inFrames(shapeOfEdges(4), timeline);
}

swf::Movie longLinkInManyStyles(std::size_t linkBytes, int fontTags) {
  constexpr std::uint16_t kFont = 20, kField = 21;
  swf::DefineFont3 font;
  font.id = kFont;
  font.name = "Crafted";
  font.codes = {'a'};
  font.glyphs.resize(1);
  font.glyphs[0].records.emplace_back(swf::StraightEdge{400, 0});
  swf::FontLayout layout;
  layout.ascent = 16000;
  layout.descent = 4000;
  layout.advances = {10240};
  layout.bounds.resize(1);
  font.layout = layout;

  // Each font tag is 24 bytes, so 20,000 of them add 480,000 bytes, all inside the one link
  // element.
  std::string html = "<p><a href=\"" + std::string(linkBytes, 'l') + "\">";
  for (int i = 0; i < fontTags; ++i) {
    html += "<font size=\"12\">a</font>";
  }
  html += "</a></p>";
  swf::DefineEditText field;
  field.id = kField;
  field.bounds = {0, 6400, 0, 9600};
  field.wordWrap = true;
  field.multiline = true;
  field.html = true;
  field.fontId = kFont;
  field.fontHeight = 240;
  field.initialText = std::move(html);
  // Depth 1 is free, since inFrames dropped the square's placement.
  return inFrames(shapeOfEdges(4), {{font, field, placing(1, kField)}});
}

swf::Movie longSilentSounds(int count, std::size_t mp3Frames) {
  // An MPEG 2.5 layer III header (8 kbit/s, 8 kHz, mono, no CRC), then side
  // information and main data all zero: a frame of silence, 72 bytes long.
  constexpr std::array<std::uint8_t, 4> kHeader{0xFF, 0xE3, 0x18, 0xC0};
  constexpr std::size_t kFrameBytes = 72;
  swf::Bytes mp3(mp3Frames * kFrameBytes, 0);
  for (std::size_t f = 0; f < mp3Frames; ++f) {
    std::copy(kHeader.begin(), kHeader.end(),
              mp3.begin() + static_cast<std::ptrdiff_t>(f * kFrameBytes));
  }
  std::vector<swf::TagBody> frame;
  for (int i = 0; i < count; ++i) {
    swf::DefineSound sound;
    sound.id = static_cast<std::uint16_t>(30 + i);
    sound.stereo = false;
    // 576 samples a frame: 25,000 frames give 14,400,000 samples, 1,800 seconds at 8 kHz.
    sound.sampleCount = static_cast<std::uint32_t>(mp3Frames * 576);
    sound.data = {0, 0};  // no samples to skip, then the frames
    sound.data.insert(sound.data.end(), mp3.begin(), mp3.end());
    frame.emplace_back(std::move(sound));
  }
  // Every sound is defined before any is started; starts name ids 30 upward, as defined.
  for (int i = 0; i < count; ++i) {
    frame.emplace_back(swf::StartSound{static_cast<std::uint16_t>(30 + i), {}});
  }
  return inFrames(shapeOfEdges(4), {frame});
}

swf::Movie treeBuiltEveryTick(int levels) {
  constexpr std::uint16_t kTreeTop = 10;  // as multiplyingSprites numbers them
  // multiplyingSprites(levels, 2) holds 2^levels squares; its own placement is dropped, so the
  // tree appears only through these two frames.
  return inFrames(multiplyingSprites(levels, 2),
                  {{placing(1, kTreeTop)}, {swf::RemoveObject{1}, placing(2, kTreeTop)}});
}

}  // namespace crafted
