/*
 * Builds format-level test fixtures from pixel values: shapes, placements, sprites, buttons, fonts
 * and whole movies, plus a one-line text of a draw list. Pixel values are scaled to twips by 20
 * and rounded. sprite and movie end each frame's tag list with a ShowFrame. movie writes its
 * definitions ahead of the first frame with no ShowFrame of their own, so they belong to frame 1.
 * withAlpha and asMask return a changed copy of the placement they are given, so they can wrap
 * place or moveTo.
 */
#include "test_movie.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <variant>

namespace player::testing {

namespace {

// Rounds halves away from zero: 0.03 px gives 0.6 and so 1 twip, and 0.025 px gives 0.5 and so 1.
swf::Twips twips(double px) { return static_cast<swf::Twips>(std::lround(px * 20)); }

}  // namespace

swf::Matrix translate(double x, double y) {
  swf::Matrix m;
  m.translateX = twips(x);
  m.translateY = twips(y);
  return m;
}

swf::DefineShape rectangle(std::uint16_t id, double x0, double y0, double x1, double y1,
                           swf::Rgba color) {
  swf::DefineShape d;
  d.version = 3;
  d.id = id;
  // The rectangle in the order x0, x1, y0, y1, the same order movie uses for its frame size.
  d.bounds = {twips(x0), twips(x1), twips(y0), twips(y1)};
  swf::FillStyle fill;
  fill.color = color;
  d.shape.fills.push_back(fill);
  swf::StyleChange start;
  start.moveTo = std::make_pair(twips(x0), twips(y0));
  start.fillStyle1 = 1;
  d.shape.records.emplace_back(start);
  // Each edge is a difference of already rounded twips, so the path closes exactly: x0 0.03 and x1
  // 1.06 give 1 and 21, so the edges are +20 and then -20.
  d.shape.records.emplace_back(swf::StraightEdge{twips(x1) - twips(x0), 0});
  d.shape.records.emplace_back(swf::StraightEdge{0, twips(y1) - twips(y0)});
  d.shape.records.emplace_back(swf::StraightEdge{twips(x0) - twips(x1), 0});
  d.shape.records.emplace_back(swf::StraightEdge{0, twips(y0) - twips(y1)});
  return d;
}

swf::PlaceObject place(std::uint16_t depth, std::uint16_t id, const std::string& name, double x,
                       double y) {
  swf::PlaceObject p;
  p.depth = depth;
  p.characterId = id;
  p.matrix = translate(x, y);
  if (!name.empty()) {
    p.name = name;
  }
  return p;
}

// The character id stays at its default, so the placement carries only the depth and a new
// translation.
swf::PlaceObject moveTo(std::uint16_t depth, double x, double y) {
  swf::PlaceObject p;
  p.move = true;
  p.depth = depth;
  p.matrix = translate(x, y);
  return p;
}

swf::RemoveObject removeAt(std::uint16_t depth) { return swf::RemoveObject{depth}; }

swf::PlaceObject withAlpha(swf::PlaceObject p, std::int16_t alpha256) {
  swf::ColorTransform c;
  // Multipliers are in 256ths: red, green and blue stay at 256, a factor of one, while alpha 128
  // would be one half.
  c.mult = swf::ColorTransform::Terms{256, 256, 256, alpha256};
  p.colorTransform = c;
  return p;
}

swf::PlaceObject asMask(swf::PlaceObject p, std::uint16_t clipDepth) {
  p.clipDepth = clipDepth;
  return p;
}

std::string describe(const DrawList& list) {
  std::string out;
  for (const auto& c : list.commands) {
    if (!out.empty()) {
      out += ' ';
    }
    // Shape draws print their shape's id, and any alternative not matched below prints text.
    if (const auto* s = std::get_if<ShapeDraw>(&c)) {
      out += "shape" + std::to_string(s->shape->id);
    } else if (std::holds_alternative<BeginMask>(c)) {
      out += "mask(";
    } else if (std::holds_alternative<BeginMasked>(c)) {
      out += "|";
    } else if (std::holds_alternative<EndMask>(c)) {
      out += ")";
    } else {
      out += "text";
    }
  }
  return out;
}

swf::DefineSprite sprite(std::uint16_t id, const std::vector<Frame>& frames) {
  swf::DefineSprite s;
  s.id = id;
  // The frame count is frames.size() narrowed to 16 bits, and a frame with no tags still gets its
  // ShowFrame.
  s.frameCount = static_cast<std::uint16_t>(frames.size());
  for (const auto& frame : frames) {
    for (const auto& body : frame) {
      s.tags.push_back(swf::Tag{body});
    }
    s.tags.push_back(swf::Tag{swf::ShowFrame{}});
  }
  return s;
}

swf::SymbolClass bind(const std::vector<std::pair<std::uint16_t, std::string>>& entries) {
  swf::SymbolClass s;
  for (const auto& [id, name] : entries) {
    s.entries.push_back({id, name});
  }
  return s;
}

swf::DefineButton2 button(std::uint16_t id, std::uint16_t upShape, std::uint16_t overShape,
                          std::uint16_t downShape, std::uint16_t hitShape) {
  swf::DefineButton2 b;
  b.id = id;
  auto record = [](std::uint16_t shape, std::uint16_t depth) {
    swf::ButtonRecord r;
    r.characterId = shape;
    r.depth = depth;
    return r;
  };
  auto up = record(upShape, 1);
  up.up = true;
  auto over = record(overShape, 2);
  over.over = true;
  auto down = record(downShape, 3);
  down.down = true;
  auto hit = record(hitShape, 4);
  hit.hitTest = true;
  b.records = {up, over, down, hit};
  return b;
}

swf::DefineFont3 evenFont(std::uint16_t id, std::u32string codes) {
  swf::DefineFont3 f;
  f.id = id;
  // Sorting and deduplicating fixes the order of codes, and glyphs, advances and bounds are sized
  // to match, so entry i of each belongs to codes[i].
  std::sort(codes.begin(), codes.end());
  codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
  f.codes.assign(codes.begin(), codes.end());
  f.glyphs.resize(f.codes.size());
  swf::FontLayout layout;
  layout.ascent = 16000;
  layout.descent = 4000;
  layout.advances.assign(f.codes.size(), 10240);
  layout.bounds.resize(f.codes.size());
  f.layout = layout;
  return f;
}

swf::Movie movie(const std::vector<swf::TagBody>& definitions, const std::vector<Frame>& frames) {
  swf::Movie m;
  m.header.frameSize = {0, 320 * 20, 0, 480 * 20};
  // The rate is in 8.8 fixed point, so 24 * 256 reads as 24 frames a second.
  m.header.frameRate.raw = 24 * 256;
  // Only root frames are counted; with no frames, the definitions are written with no ShowFrame
  // after them.
  m.header.frameCount = static_cast<std::uint16_t>(frames.size());
  for (const auto& d : definitions) {
    m.tags.push_back(swf::Tag{d});
  }
  for (const auto& frame : frames) {
    for (const auto& body : frame) {
      m.tags.push_back(swf::Tag{body});
    }
    m.tags.push_back(swf::Tag{swf::ShowFrame{}});
  }
  return m;
}

// The registry is moved in before the body runs, so the player is built with both members ready;
// player is declared last and so is destroyed before them.
TestPlayer::TestPlayer(swf::Movie m, ClassRegistry classes, std::uint32_t fileLength)
    : registry(std::move(classes)) {
  player = std::make_unique<Player>(std::move(m), fileLength, registry, host);
}

}  // namespace player::testing
