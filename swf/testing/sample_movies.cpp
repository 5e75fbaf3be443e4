/*
 * Builds fixed sample tag bodies and movies for tests. everyKindOfTag pairs a name with one body
 * per tag variant, smallMovie assembles a two-frame movie from some of them, and syntheticMovie
 * grows that movie to a chosen frame count and amount of media. The builders in the anonymous
 * namespace each return a new value. Noise and deflate produce the bitmap and sound bytes, and
 * because every Noise starts from the same state, equal sizes always give equal bytes. Several ids
 * line up across builders: fills use bitmaps 30 and 31, text records use font 47, and the edit
 * text and align zones use font 61.
 */
#include "swf/testing/sample_movies.h"

#include <zlib.h>

#include <cstdint>
#include <stdexcept>

namespace swf::samples {

namespace {

// A fixed pseudo-random stream, so that every run makes the same bytes.
class Noise {
 public:
  // A 32-bit linear congruential step that wraps modulo 2^32, returned with its low 8 bits
  // dropped; bytes() keeps the low byte of that, which is bits 8 to 15 of the state.
  std::uint32_t next() {
    state_ = state_ * 1664525U + 1013904223U;
    return state_ >> 8;
  }
  Bytes bytes(std::size_t count) {
    Bytes out(count);
    for (auto& b : out) {
      b = static_cast<std::uint8_t>(next());
    }
    return out;
  }

 private:
  std::uint32_t state_ = 12345;
};

// compressBound gives the worst-case size, compress2 at level 9 lowers size to the bytes actually
// produced, and the buffer is cut to that size; any zlib error throws.
Bytes deflate(const Bytes& plain) {
  uLongf size = compressBound(static_cast<uLong>(plain.size()));
  Bytes out(size);
  if (compress2(out.data(), &size, plain.data(), static_cast<uLong>(plain.size()), 9) != Z_OK) {
    throw std::runtime_error("zlib could not compress the alpha plane");
  }
  out.resize(size);
  return out;
}

Tag tag(TagBody body) { return Tag{std::move(body)}; }

// Scales become 16.16 fixed point by multiplying by 65536 and truncating: 0.125 gives 8192 and
// 0.25 gives 16384. The 0.4283447265625 and 0.5180816650390625 used below are exact multiples of
// 1/65536 (28072 and 33953), so nothing is lost.
Matrix scaled(double sx, double sy, Twips x, Twips y) {
  Matrix m;
  m.scale = std::pair{Fixed16{static_cast<std::int32_t>(sx * 65536)},
                      Fixed16{static_cast<std::int32_t>(sy * 65536)}};
  m.translateX = x;
  m.translateY = y;
  return m;
}

Matrix moved(Twips x, Twips y) {
  Matrix m;
  m.translateX = x;
  m.translateY = y;
  return m;
}

FillStyle solid(Rgba color) {
  FillStyle f;
  f.color = color;
  return f;
}

Gradient gradient(std::uint8_t spread, std::uint8_t interpolation) {
  Gradient g;
  g.spreadMode = spread;
  g.interpolationMode = interpolation;
  // Three stops at ratios 0, 128 and 255, whose alpha falls from 255 to 128 to 0.
  g.records = {{0, {255, 0, 0, 255}}, {128, {0, 255, 0, 128}}, {255, {0, 0, 255, 0}}};
  return g;
}

FillStyle gradientFill(FillType type) {
  FillStyle f;
  f.type = type;
  f.matrix = scaled(0.125, 0.25, 2048, -2048);
  // Spread mode 1 goes only to plain radial gradients; the focal variant keeps 0 and gains a focal
  // point.
  f.gradient = gradient(type == FillType::RadialGradient ? 1 : 0, 1);
  if (type == FillType::FocalRadialGradient) {
    f.gradient.focalPoint = Fixed8{-128};
  }
  return f;
}

FillStyle bitmapFill(FillType type, std::uint16_t bitmapId) {
  FillStyle f;
  f.type = type;
  f.bitmapId = bitmapId;
  f.matrix = scaled(20, 20, 0, 0);
  return f;
}

// A closed outline with every kind of edge.
std::vector<ShapeRecord> outline(Twips size) {
  // The edge deltas sum to zero on both axes. With size 2000 the path starts at (-1000, -1000),
  // passes (1000, -1000) and (1000, 0), curves through control (1000, 1000) to (0, 1000), and
  // returns to its start.
  StyleChange start;
  start.moveTo = std::pair{-size / 2, -size / 2};
  start.fillStyle1 = 1;
  start.lineStyle = 1;
  return {start, StraightEdge{size, 0}, StraightEdge{0, size / 2},
          CurvedEdge{0, size / 2, -size / 2, 0}, StraightEdge{-size / 2, -size}};
}

DefineShape shapeV1() {
  DefineShape s;
  s.version = 1;
  s.id = 10;
  // The ±1010 bounds leave 10 twips, half the 20-twip line, around the ±1000 outline.
  s.bounds = {-1010, 1010, -1010, 1010};
  s.shape.fills = {solid({200, 30, 40, 255})};
  LineStyle line;
  line.width = 20;
  line.color = {0, 0, 0, 255};
  s.shape.lines = {line};
  s.shape.records = outline(2000);
  return s;
}

DefineShape shapeV2NewStyles() {
  DefineShape s = shapeV1();
  s.version = 2;
  s.id = 11;
  StyleChange change;
  change.newStyles = StyleChange::NewStyles{{solid({1, 2, 3, 255}), solid({4, 5, 6, 255})}, {}};
  change.fillStyle0 = 0;
  change.fillStyle1 = 1;  // still the old width: written before the new styles
  change.lineStyle = 0;
  s.shape.records.emplace_back(change);
  StyleChange pick;
  // With one original fill and two new ones, index 2 can only mean the second new fill.
  pick.fillStyle0 = 2;
  pick.moveTo = std::pair{300, -300};
  s.shape.records.emplace_back(pick);
  s.shape.records.emplace_back(StraightEdge{-600, 600});
  return s;
}

DefineShape shapeV3Fills() {
  DefineShape s;
  s.version = 3;
  s.id = 12;
  s.bounds = {0, 4000, 0, 4000};
  s.shape.fills = {solid({10, 20, 30, 40}),
                   gradientFill(FillType::LinearGradient),
                   gradientFill(FillType::RadialGradient),
                   bitmapFill(FillType::RepeatingBitmap, 30),
                   bitmapFill(FillType::ClippedBitmap, 30),
                   bitmapFill(FillType::NonSmoothedRepeatingBitmap, 31),
                   bitmapFill(FillType::NonSmoothedClippedBitmap, 31)};
  // Seven fills, one closed triangle each, starting from (i * 500, 0). The three edges sum to
  // zero, and for i = 7 the triangle spans x 3500 to 3900, inside the 4000 bounds.
  for (std::uint32_t i = 1; i <= 7; ++i) {
    StyleChange sc;
    sc.fillStyle0 = i;
    sc.moveTo = std::pair{static_cast<Twips>(i * 500), 0};
    s.shape.records.emplace_back(sc);
    s.shape.records.emplace_back(StraightEdge{400, 400});
    s.shape.records.emplace_back(StraightEdge{-400, 0});
    s.shape.records.emplace_back(StraightEdge{0, -400});
  }
  return s;
}

DefineShape shapeV4Lines() {
  DefineShape s;
  s.version = 4;
  s.id = 13;
  s.bounds = {-1100, 1100, -1100, 1100};
  s.edgeBounds = {-1000, 1000, -1000, 1000};
  s.usesFillWindingRule = true;
  s.usesNonScalingStrokes = true;
  LineStyle miter;
  miter.width = 60;
  miter.startCapStyle = 1;
  miter.joinStyle = 2;
  miter.endCapStyle = 2;
  miter.miterLimit = Fixed8{3 * 256};
  miter.noHScale = true;
  miter.pixelHinting = true;
  miter.noClose = true;
  miter.color = {9, 8, 7, 6};
  LineStyle filled;
  filled.width = 100;
  filled.joinStyle = 1;
  filled.noVScale = true;
  filled.fill = gradientFill(FillType::FocalRadialGradient);
  s.shape.fills = {gradientFill(FillType::FocalRadialGradient)};
  s.shape.lines = {miter, filled};
  s.shape.records = outline(2000);
  StyleChange second;
  second.lineStyle = 2;
  s.shape.records.emplace_back(second);
  // The curve ends at its start point, while its control point lies 30000 twips away, far outside
  // the ±1000 edge bounds.
  s.shape.records.emplace_back(CurvedEdge{-30000, 30000, 30000, -30000});
  return s;
}

// More than 255 styles: the extended count.
DefineShape shapeManyStyles() {
  DefineShape s;
  s.version = 3;
  s.id = 14;
  s.bounds = {0, 20, 0, 20};
  for (int i = 0; i < 300; ++i) {
    // The red component is i cast to a byte, so fills 256 to 299 repeat reds 0 to 43; style 300
    // selects the last fill.
    s.shape.fills.push_back(solid({static_cast<std::uint8_t>(i), 0, 0, 255}));
  }
  StyleChange sc;
  sc.fillStyle1 = 300;
  sc.moveTo = std::pair{0, 0};
  s.shape.records = {sc, StraightEdge{20, 0}, StraightEdge{0, 20}, StraightEdge{-20, -20}};
  return s;
}

// Sets the character id, a matrix with rotation, a colour transform, ratio, name and clip depth;
// the ratio 65535 is the largest u16.
PlaceObject fullPlacement() {
  PlaceObject p;
  p.depth = 7;
  p.characterId = 10;
  p.matrix = scaled(0.4283447265625, 0.5180816650390625, 4520, 4340);
  p.matrix->rotate = std::pair{Fixed16{-12000}, Fixed16{12000}};
  ColorTransform ct;
  ct.mult = ColorTransform::Terms{256, 256, 256, 128};
  ct.add = ColorTransform::Terms{-255, 0, 10, 0};
  p.colorTransform = ct;
  p.ratio = 65535;
  p.name = "llave";
  p.clipDepth = 9;
  return p;
}

PlaceObject movePlacement() {
  PlaceObject p;
  // Moves whatever sits at depth 7 without naming a character; only the matrix is given.
  p.move = true;
  p.depth = 7;
  p.matrix = moved(-20, 99999);
  return p;
}

PlaceObject placement3() {
  // Starts from fullPlacement, so the version 3 fields are added on top of all of its fields.
  PlaceObject p = fullPlacement();
  p.version = 3;
  p.className = "vortamel_fla.S_42";
  p.hasImage = true;
  p.cacheAsBitmap = true;
  p.blendMode = 3;
  p.visible = 1;
  p.backgroundColor = Rgba{1, 2, 3, 4};
  return p;
}

DefineSprite sprite() {
  DefineSprite s;
  s.id = 20;
  // There are three ShowFrame tags below, matching this frame count.
  s.frameCount = 3;
  PlaceObject p;
  p.depth = 1;
  p.characterId = 10;
  p.matrix = moved(100, 100);
  s.tags = {tag(p),
            tag(FrameLabel{"inicio", false}),
            tag(ShowFrame{}),
            tag(movePlacement()),
            tag(StartSound{40, {}}),
            tag(ShowFrame{}),
            tag(RemoveObject{1}),
            tag(UnknownTag{12, {0x07, 0x00}}),
            tag(ShowFrame{})};
  return s;
}

// Each call starts a new Noise, so two bitmaps of the same size hold the same bytes. The first two
// bytes are then overwritten with a fixed pair, which needs jpegBytes of at least 2. With
// alphaSide 16, the alpha plane is 256 bytes counting 0 to 255 before it is deflated.
DefineBitsJpeg bitmap(std::uint16_t id, std::size_t jpegBytes, int version, int alphaSide) {
  Noise noise;
  DefineBitsJpeg b;
  b.version = static_cast<std::uint8_t>(version);
  b.id = id;
  b.jpegData = noise.bytes(jpegBytes);
  b.jpegData[0] = 0xFF;
  b.jpegData[1] = 0xD8;
  if (alphaSide > 0) {
    Bytes alpha(static_cast<std::size_t>(alphaSide * alphaSide));
    for (std::size_t i = 0; i < alpha.size(); ++i) {
      alpha[i] = static_cast<std::uint8_t>(i % 256);
    }
    b.alphaData = deflate(alpha);
  }
  return b;
}

// withActions switches the id (67 or 66), the track-as-menu flag and the action bytes together.
// The records show character 60 for up and over, character 63 for down (scaled by 1.1 with colour
// multipliers of 200), and a hit area at depth 2.
DefineButton2 button(bool withActions) {
  DefineButton2 b;
  b.id = withActions ? 67 : 66;
  b.trackAsMenu = withActions;
  ButtonRecord face;
  face.up = face.over = true;
  face.characterId = 60;
  face.depth = 1;
  face.matrix = moved(0, 0);
  ButtonRecord pressed;
  pressed.down = true;
  pressed.characterId = 63;
  pressed.depth = 1;
  pressed.matrix = scaled(1.1, 1.1, -20, -20);
  pressed.colorTransform.mult = ColorTransform::Terms{200, 200, 200, 256};
  pressed.blendMode = 2;
  ButtonRecord hit;
  hit.hitTest = true;
  hit.characterId = 60;
  hit.depth = 2;
  b.records = {face, pressed, hit};
  if (withActions) {
    b.actions = {0x00, 0x00, 0x08, 0x00, 0x00};
  }
  return b;
}

// This builder and editTextClassFont between them set every boolean flag once. This one sets all
// but password and autoSize, and fills every optional field except the font class.
DefineEditText editTextFull() {
  DefineEditText t;
  t.id = 68;
  t.bounds = {-40, 2040, -40, 500};
  t.wordWrap = t.multiline = t.readOnly = t.noSelect = t.border = t.wasStatic = t.html =
      t.useOutlines = true;
  t.fontId = 61;
  t.fontHeight = 360;
  t.textColor = Rgba{51, 51, 51, 255};
  t.maxLength = 12;
  t.layout = EditTextLayout{2, 40, 40, 0, -20};
  t.variableName = "caja_intentos";
  t.initialText = "<p align=\"center\">0</p>";
  return t;
}

DefineEditText editTextClassFont() {
  DefineEditText t;
  t.id = 69;
  t.bounds = {0, 100, 0, 100};
  t.password = t.autoSize = true;
  t.fontClass = "Fuente";
  t.fontHeight = 240;
  return t;
}

DefineText staticText(std::uint8_t version) {
  DefineText t;
  t.version = version;
  t.id = version == 1 ? 48 : 52;
  t.bounds = {0, 3000, -400, 100};
  t.matrix = Matrix{};
  TextRecord first;
  first.fontId = 47;
  // Only version 2 colours go through writeRgba, so the alpha of 100 is written only there.
  first.color = Rgba{10, 20, 30, static_cast<std::uint8_t>(version == 1 ? 255 : 100)};
  first.xOffset = 40;
  first.yOffset = -300;
  first.textHeight = 400;
  // Indices up to 3 and advances from -5 to 1000 decide the bit widths that writeDefineText picks.
  first.glyphs = {{0, 220}, {1, 180}, {2, -5}};
  TextRecord second;
  second.yOffset = 200;
  second.glyphs = {{3, 1000}};
  t.records = {first, second};
  return t;
}

// Uses id 61 with a layout and 47 without, the ids other samples refer to. The name used without a
// layout holds an embedded zero byte, kept by the explicit length 15. Glyph i is a square of side
// 10000 + 100 * i with code 0x41 + i.
DefineFont3 font(bool layout, bool wideOffsets, int glyphs) {
  DefineFont3 f;
  f.id = static_cast<std::uint16_t>(layout ? 61 : 47);
  f.bold = layout;
  f.italic = wideOffsets;
  f.smallText = true;
  f.wideOffsets = wideOffsets;
  f.languageCode = 1;
  f.name = layout ? std::string("DejaVu Sans") : std::string("Liberation\0Mono", 15);
  for (int i = 0; i < glyphs; ++i) {
    f.glyphs.push_back(squareGlyph(10000 + 100 * i));
    f.codes.push_back(static_cast<std::uint16_t>(0x41 + i));
  }
  if (layout) {
    FontLayout l;
    l.ascent = 18000;
    l.descent = 4000;
    l.leading = -200;
    for (int i = 0; i < glyphs; ++i) {
      l.advances.push_back(static_cast<std::int16_t>(11000 + i));
      l.bounds.push_back({0, 10000 + 100 * i, -10000, 0});
    }
    if (glyphs >= 2) {
      // The kerning pairs use codes 0x41 and 0x42, so they are added only when at least two glyphs
      // exist.
      l.kerning = {{0x41, 0x42, -300}, {0x42, 0x41, 120}};
    }
    f.layout = l;
  }
  return f;
}

DefineFontAlignZones alignZones() {
  DefineFontAlignZones z;
  z.fontId = 61;
  z.csmTableHint = 1;
  AlignZone a;
  a.data[0][0] = 0x3C00;
  a.data[0][1] = 0x4000;
  a.data[1][0] = 0x0000;
  a.data[1][1] = 0xBC00;
  a.maskX = true;
  a.maskY = true;
  // The second zone differs from the first only in its cleared X mask.
  AlignZone b = a;
  b.maskX = false;
  z.zones = {a, b};
  return z;
}

StartSound startSoundFull() {
  StartSound s;
  s.soundId = 40;
  s.info.syncStop = true;
  s.info.syncNoMultiple = true;
  // Sets every SoundInfo option and both sync flags, so every field of writeSoundInfo is written.
  s.info.inPoint = 44100;
  s.info.outPoint = 88200;
  s.info.loops = 3;
  s.info.envelope = std::vector<SoundEnvelopePoint>{{0, 0, 32768}, {44100, 32768, 0}};
  return s;
}

DefineSound sound(std::size_t bytes) {
  Noise noise;
  DefineSound s;
  s.id = 40;
  // The sample count is four times the byte count, and only the data comes from Noise, so equal
  // sizes give equal sounds.
  s.sampleCount = static_cast<std::uint32_t>(bytes * 4);
  s.data = noise.bytes(bytes);
  return s;
}

}  // namespace

// A closed square spanning x 0 to size and y -size to 0, with fill style 1 and no line style.
Shape squareGlyph(Twips size) {
  Shape g;
  StyleChange start;
  start.moveTo = std::pair{0, -size};
  start.fillStyle1 = 1;
  g.records = {start, StraightEdge{size, 0}, StraightEdge{0, size}, StraightEdge{-size, 0},
               StraightEdge{0, -size}};
  return g;
}

std::vector<NamedTag> everyKindOfTag() {
  std::vector<NamedTag> tags;
  // Each entry pairs a test name with one tag body, and the list keeps the order of the calls
  // below.
  const auto add = [&](std::string name, TagBody body) {
    tags.push_back({std::move(name), tag(std::move(body))});
  };
  add("ShowFrame", ShowFrame{});
  add("FrameLabel", FrameLabel{"transicion", false});
  add("FrameLabelAnchor", FrameLabel{"ancla", true});
  add("PlaceObject2Full", fullPlacement());
  add("PlaceObject2Move", movePlacement());
  add("PlaceObject3", placement3());
  add("RemoveObject2", RemoveObject{64});
  add("DefineShape", shapeV1());
  add("DefineShape2NewStyles", shapeV2NewStyles());
  add("DefineShape3Fills", shapeV3Fills());
  add("DefineShape3ManyStyles", shapeManyStyles());
  add("DefineShape4LineStyle2", shapeV4Lines());
  add("DefineBitsJpeg2", bitmap(29, 2000, 2, 0));
  add("DefineBitsJpeg2Short", bitmap(28, 40, 2, 0));
  add("DefineBitsJpeg3", bitmap(30, 2000, 3, 16));
  add("DefineBitsJpeg3NoAlpha", bitmap(31, 40, 3, 0));
  add("DefineSprite", sprite());
  add("DefineButton2", button(false));
  add("DefineButton2Actions", button(true));
  add("DefineEditTextFull", editTextFull());
  add("DefineEditTextFontClass", editTextClassFont());
  add("DefineEditTextBare", DefineEditText{});
  add("DefineText", staticText(1));
  add("DefineText2", staticText(2));
  add("DefineFont3Layout", font(true, false, 4));
  add("DefineFont3WideOffsets", font(false, true, 3));
  // The glyph-less fonts, with and without a layout, exercise the skipEmptyFontOffset path of
  // readDefineFont3.
  add("DefineFont3NoGlyphs", font(false, false, 0));
  add("DefineFont3NoGlyphsLayout", font(true, false, 0));
  add("DefineFontName", DefineFontName{61, "DejaVu Sans", "Copyright (c) 2003 Bitstream, Inc."});
  add("DefineFontAlignZones", alignZones());
  add("CsmTextSettings", CsmTextSettings{68, 1, 2, -0.25F, 120.5F});
  add("DefineSound", sound(3000));
  add("StartSound", StartSound{40, {}});
  add("StartSoundFull", startSoundFull());
  add("FileAttributes", FileAttributes{false, false, true, true, false});
  add("FileAttributesAll", FileAttributes{true, true, true, true, true});
  add("Metadata", Metadata{"<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\"/>"});
  add("SetBackgroundColor", SetBackgroundColor{{255, 255, 255, 255}});
  add("SceneAndFrameLabels",
      SceneAndFrameLabels{{{0, "Escena 1"}, {0xFFFFFFFFU, "Otra"}}, {{269, "transicion"}}});
  add("DoAbc", DoAbc{1, "", Bytes(24, 0xAB)});
  add("ExportAssets", ExportAssets{{{40, "intro_sound_1"}, {41, "intro_sound_2"}}});
  add("SymbolClass", SymbolClass{{{0, "vortamel_fla.MainTimeline"}, {54, "vortamel_fla.S_22"}}});
  add("UnknownShort", UnknownTag{1000, {1, 2, 3}});
  add("UnknownLong", UnknownTag{12, Bytes(200, 0x55)});
  add("UnknownEmpty", UnknownTag{24, {}});
  return tags;
}

// frameCount 2 matches the two ShowFrame tags; 24 * 256 is the raw fixed-point frame rate.
Movie smallMovie() {
  Movie m;
  m.header.version = 11;
  m.header.frameSize = {0, 6400, 0, 9600};
  m.header.frameRate = Fixed8{24 * 256};
  m.header.frameCount = 2;
  m.tags = {tag(FileAttributes{false, false, true, true, false}),
            tag(Metadata{"<x:xmpmeta/>"}),
            tag(SetBackgroundColor{{255, 255, 255, 255}}),
            tag(SceneAndFrameLabels{{{0, "Escena 1"}}, {{1, "transicion"}}}),
            tag(shapeV1()),
            tag(sprite()),
            tag(sound(500)),
            tag(ExportAssets{{{40, "intro_sound_1"}}}),
            tag(fullPlacement()),
            tag(DoAbc{1, "", Bytes(24, 0)}),
            tag(SymbolClass{{{0, "vortamel_fla.MainTimeline"}}}),
            tag(ShowFrame{}),
            tag(FrameLabel{"transicion", false}),
            tag(movePlacement()),
            tag(StartSound{40, {}}),
            tag(ShowFrame{})};
  return m;
}

Movie syntheticMovie(int frames, std::size_t mediaBytes) {
  Movie m = smallMovie();
  m.header.frameCount = static_cast<std::uint16_t>(frames);
  m.tags.resize(4);  // attributes, metadata, background, scenes
  // Half the media goes to three bitmaps and half to the sound; for example, 600000 bytes give
  // 100000 per bitmap and a 300000-byte sound.
  const std::size_t bitmapBytes = mediaBytes / 2 / 3;
  for (std::uint16_t i = 0; i < 3; ++i) {
    m.tags.push_back(tag(bitmap(static_cast<std::uint16_t>(30 + i), bitmapBytes, 3, 64)));
  }
  m.tags.push_back(tag(sound(mediaBytes / 2)));
  m.tags.push_back(tag(font(true, false, 40)));
  m.tags.push_back(tag(staticText(2)));
  m.tags.push_back(tag(editTextFull()));
  constexpr int kShapes = 40;
  for (int i = 0; i < kShapes; ++i) {
    // Shape ids 100 to 139 alternate between the version 3 and version 4 samples.
    DefineShape s = i % 2 == 0 ? shapeV3Fills() : shapeV4Lines();
    s.id = static_cast<std::uint16_t>(100 + i);
    m.tags.push_back(tag(std::move(s)));
  }
  m.tags.push_back(tag(sprite()));
  m.tags.push_back(tag(button(false)));
  constexpr int kObjects = 15;
  for (int frame = 0; frame < frames; ++frame) {
    for (int object = 0; object < kObjects; ++object) {
      PlaceObject p;
      p.depth = static_cast<std::uint16_t>(object + 1);
      // Frame 0 places characters 100 to 114 at depths 1 to 15, and later frames only move them.
      // Each frame shifts x by 7 twips and sets y to 11 twips per frame, and the alpha multiplier
      // frame % 257 cycles through 0 to 256.
      p.move = frame > 0;
      if (frame == 0) {
        p.characterId = static_cast<std::uint16_t>(100 + object);
      }
      p.matrix = scaled(0.5 + 0.001 * frame, 0.75, object * 300 + frame * 7, frame * 11);
      ColorTransform fade;
      fade.mult = ColorTransform::Terms{256, 256, 256, static_cast<std::int16_t>(frame % 257)};
      p.colorTransform = fade;
      m.tags.push_back(tag(p));
    }
    m.tags.push_back(tag(ShowFrame{}));
  }
  return m;
}

}  // namespace swf::samples
