// The records of an SWF movie, as plain data: no bits, no drawing.
//
// Every value is kept in the unit the file stores, so that a movie read and
// written again comes out byte for byte the same: positions and sizes in
// twips (1/20 px), scales in 16.16 fixed point, colour-transform factors in
// 8.8 (256 = 1), ratios and alphas in 0..255 or 0..65535 as stored.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace swf {

using Bytes = std::vector<std::uint8_t>;
using Twips = std::int32_t;

// 16.16 fixed point, kept raw (65536 = 1.0).
struct Fixed16 {
  std::int32_t raw = 0;
  [[nodiscard]] double value() const { return raw / 65536.0; }
  bool operator==(const Fixed16&) const = default;
};

// 8.8 fixed point, kept raw (256 = 1.0).
struct Fixed8 {
  std::int16_t raw = 0;
  [[nodiscard]] double value() const { return raw / 256.0; }
  bool operator==(const Fixed8&) const = default;
};

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
  bool operator==(const Rgba&) const = default;
};

struct Rect {
  Twips xMin = 0, xMax = 0, yMin = 0, yMax = 0;
  bool operator==(const Rect&) const = default;
};

// MATRIX: x' = scaleX*x + rotateSkew1*y + translateX,
//         y' = rotateSkew0*x + scaleY*y + translateY.
struct Matrix {
  std::optional<std::pair<Fixed16, Fixed16>> scale;   // scaleX, scaleY
  std::optional<std::pair<Fixed16, Fixed16>> rotate;  // rotateSkew0, rotateSkew1
  Twips translateX = 0, translateY = 0;
  bool operator==(const Matrix&) const = default;
};

// CXFORMWITHALPHA (also used, without alpha, by the RGB forms).
struct ColorTransform {
  struct Terms {
    std::int16_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Terms&) const = default;
  };
  std::optional<Terms> mult;  // 8.8: 256 keeps the channel
  std::optional<Terms> add;
  bool operator==(const ColorTransform&) const = default;
};

// ---- Shapes -----------------------------------------------------------------

struct GradientRecord {
  std::uint8_t ratio = 0;
  Rgba color;
  bool operator==(const GradientRecord&) const = default;
};

struct Gradient {
  std::uint8_t spreadMode = 0;         // 0 pad, 1 reflect, 2 repeat
  std::uint8_t interpolationMode = 0;  // 0 normal RGB, 1 linear RGB
  std::vector<GradientRecord> records;
  std::optional<Fixed8> focalPoint;  // only for focal radial fills (0x13)
  bool operator==(const Gradient&) const = default;
};

enum class FillType : std::uint8_t {
  Solid = 0x00,
  LinearGradient = 0x10,
  RadialGradient = 0x12,
  FocalRadialGradient = 0x13,
  RepeatingBitmap = 0x40,
  ClippedBitmap = 0x41,
  NonSmoothedRepeatingBitmap = 0x42,
  NonSmoothedClippedBitmap = 0x43,
};

struct FillStyle {
  FillType type = FillType::Solid;
  Rgba color;                  // Solid
  Matrix matrix;               // gradient or bitmap matrix
  Gradient gradient;           // gradients
  std::uint16_t bitmapId = 0;  // bitmaps
  bool operator==(const FillStyle&) const = default;
};

struct LineStyle {
  std::uint16_t width = 0;  // twips
  Rgba color;
  // LINESTYLE2 (DefineShape4) only.
  std::uint8_t startCapStyle = 0, joinStyle = 0, endCapStyle = 0;
  bool noHScale = false, noVScale = false, pixelHinting = false, noClose = false;
  Fixed8 miterLimit;              // when joinStyle == 2
  std::optional<FillStyle> fill;  // when the line is drawn with a fill
  bool operator==(const LineStyle&) const = default;
};

// An optional value kept on the heap: one pointer wide, for a rare part of a
// record that a movie may hold by the million.
template <typename T>
class Boxed {
 public:
  Boxed() = default;
  Boxed(std::nullopt_t) {}  // NOLINT(google-explicit-constructor): as std::optional
  Boxed(T value) : value_(std::make_unique<T>(std::move(value))) {}  // NOLINT: as above
  Boxed(const Boxed& o) : value_(o.value_ ? std::make_unique<T>(*o.value_) : nullptr) {}
  Boxed(Boxed&&) noexcept = default;
  Boxed& operator=(const Boxed& o) {
    if (this != &o) {
      value_ = o.value_ ? std::make_unique<T>(*o.value_) : nullptr;
    }
    return *this;
  }
  Boxed& operator=(Boxed&&) noexcept = default;
  ~Boxed() = default;

  [[nodiscard]] bool has_value() const { return value_ != nullptr; }
  explicit operator bool() const { return has_value(); }
  T& operator*() { return *value_; }
  const T& operator*() const { return *value_; }
  T* operator->() { return value_.get(); }
  const T* operator->() const { return value_.get(); }
  void reset() { value_.reset(); }
  bool operator==(const Boxed& o) const {
    return has_value() && o.has_value() ? *value_ == *o.value_ : has_value() == o.has_value();
  }

 private:
  std::unique_ptr<T> value_;
};

// Shapes hold millions of these: the style indices take 16 bits (the file
// gives them at most 15), the new style arrays live apart.
struct StyleChange {
  std::optional<std::pair<Twips, Twips>> moveTo;  // absolute within the shape
  std::optional<std::uint16_t> fillStyle0;        // 0 = none, else 1-based
  std::optional<std::uint16_t> fillStyle1;
  std::optional<std::uint16_t> lineStyle;
  struct NewStyles {
    std::vector<FillStyle> fills;
    std::vector<LineStyle> lines;
    bool operator==(const NewStyles&) const = default;
  };
  Boxed<NewStyles> newStyles;  // DefineShape2 and later
  bool operator==(const StyleChange&) const = default;
};

struct StraightEdge {
  Twips dx = 0, dy = 0;
  bool operator==(const StraightEdge&) const = default;
};

struct CurvedEdge {
  Twips controlDx = 0, controlDy = 0, anchorDx = 0, anchorDy = 0;
  bool operator==(const CurvedEdge&) const = default;
};

using ShapeRecord = std::variant<StyleChange, StraightEdge, CurvedEdge>;

// SHAPE / SHAPEWITHSTYLE: the styles (empty for font glyphs) and the records.
struct Shape {
  std::vector<FillStyle> fills;
  std::vector<LineStyle> lines;
  std::vector<ShapeRecord> records;
  bool operator==(const Shape&) const = default;
};

struct DefineShape {
  std::uint8_t version = 1;  // 1..4: DefineShape, DefineShape2, 3, 4
  std::uint16_t id = 0;
  Rect bounds;
  Rect edgeBounds;  // version 4
  bool usesFillWindingRule = false, usesNonScalingStrokes = false,
       usesScalingStrokes = false;  // version 4
  Shape shape;
  bool operator==(const DefineShape&) const = default;
};

// ---- Bitmaps, sprites, placement ----------------------------------------------

// A JPEG picture (or PNG data in its place): DefineBitsJPEG2 holds the
// image data alone, DefineBitsJPEG3 adds an alpha plane.
struct DefineBitsJpeg {
  std::uint8_t version = 2;  // 2 or 3
  std::uint16_t id = 0;
  Bytes jpegData;
  Bytes alphaData;  // version 3: zlib-compressed, one byte a pixel
  bool operator==(const DefineBitsJpeg&) const = default;
};

struct PlaceObject {
  std::uint8_t version = 2;  // 2 or 3
  bool move = false;
  std::uint16_t depth = 0;
  std::optional<std::uint16_t> characterId;
  std::optional<Matrix> matrix;
  std::optional<ColorTransform> colorTransform;
  std::optional<std::uint16_t> ratio;
  std::optional<std::string> name;
  std::optional<std::uint16_t> clipDepth;
  // PlaceObject3 only.
  std::optional<std::string> className;
  bool hasImage = false;
  bool cacheAsBitmap = false;
  std::optional<std::uint8_t> blendMode;
  std::optional<std::uint8_t> visible;  // 0 hidden, 1 shown
  std::optional<Rgba> backgroundColor;  // opaque background
  bool operator==(const PlaceObject&) const = default;
};

struct RemoveObject {
  std::uint16_t depth = 0;
  bool operator==(const RemoveObject&) const = default;
};

struct ShowFrame {
  bool operator==(const ShowFrame&) const = default;
};

struct FrameLabel {
  std::string name;
  bool namedAnchor = false;
  bool operator==(const FrameLabel&) const = default;
};

// ---- Buttons ------------------------------------------------------------------

struct ButtonRecord {
  bool up = false, over = false, down = false, hitTest = false;
  std::uint16_t characterId = 0;
  std::uint16_t depth = 0;
  Matrix matrix;
  ColorTransform colorTransform;  // DefineButton2: always present in the file
  std::optional<std::uint8_t> blendMode;
  bool operator==(const ButtonRecord&) const = default;
};

struct DefineButton2 {
  std::uint16_t id = 0;
  bool trackAsMenu = false;
  std::vector<ButtonRecord> records;
  Bytes actions;  // raw BUTTONCONDACTIONs; the movie has none
  bool operator==(const DefineButton2&) const = default;
};

// ---- Text ---------------------------------------------------------------------

struct EditTextLayout {
  std::uint8_t align = 0;  // 0 left, 1 right, 2 centre, 3 justify
  std::uint16_t leftMargin = 0, rightMargin = 0, indent = 0;  // twips
  std::int16_t leading = 0;                                   // twips
  bool operator==(const EditTextLayout&) const = default;
};

struct DefineEditText {
  std::uint16_t id = 0;
  Rect bounds;
  bool wordWrap = false, multiline = false, password = false, readOnly = false, autoSize = false,
       noSelect = false, border = false, wasStatic = false, html = false, useOutlines = false;
  std::optional<std::uint16_t> fontId;
  std::optional<std::string> fontClass;
  std::uint16_t fontHeight = 0;  // twips; present with fontId or fontClass
  std::optional<Rgba> textColor;
  std::optional<std::uint16_t> maxLength;
  std::optional<EditTextLayout> layout;
  std::string variableName;
  std::optional<std::string> initialText;
  bool operator==(const DefineEditText&) const = default;
};

struct GlyphEntry {
  std::uint32_t index = 0;
  std::int32_t advance = 0;  // twips
  bool operator==(const GlyphEntry&) const = default;
};

struct TextRecord {
  std::optional<std::uint16_t> fontId;
  std::optional<Rgba> color;  // RGB in DefineText, RGBA in DefineText2
  std::optional<std::int16_t> xOffset, yOffset;
  std::uint16_t textHeight = 0;  // twips; present with fontId
  std::vector<GlyphEntry> glyphs;
  bool operator==(const TextRecord&) const = default;
};

struct DefineText {
  std::uint8_t version = 1;  // 1 or 2
  std::uint16_t id = 0;
  Rect bounds;
  Matrix matrix;
  std::vector<TextRecord> records;
  bool operator==(const DefineText&) const = default;
};

struct KerningRecord {
  std::uint16_t code1 = 0, code2 = 0;
  std::int16_t adjustment = 0;
  bool operator==(const KerningRecord&) const = default;
};

struct FontLayout {
  std::int16_t ascent = 0, descent = 0, leading = 0;  // EM square units
  std::vector<std::int16_t> advances;
  std::vector<Rect> bounds;
  std::vector<KerningRecord> kerning;
  bool operator==(const FontLayout&) const = default;
};

// DefineFont3: glyph outlines in a 1024-unit EM square at 20x resolution
// (20480 units per em).
struct DefineFont3 {
  std::uint16_t id = 0;
  bool shiftJis = false, smallText = false, ansi = false, wideOffsets = false, italic = false,
       bold = false;
  std::uint8_t languageCode = 0;  // 1 = Latin
  std::string name;
  std::vector<Shape> glyphs;         // records only, no styles
  std::vector<std::uint16_t> codes;  // UCS-2, one per glyph, ascending
  std::optional<FontLayout> layout;
  bool operator==(const DefineFont3&) const = default;
};

struct DefineFontName {
  std::uint16_t fontId = 0;
  std::string name, copyright;
  bool operator==(const DefineFontName&) const = default;
};

struct AlignZone {
  // Two (coordinate, range) pairs as float16 raw bits: x then y.
  std::uint16_t data[2][2] = {{0, 0}, {0, 0}};
  bool maskX = false, maskY = false;
  bool operator==(const AlignZone&) const = default;
};

struct DefineFontAlignZones {
  std::uint16_t fontId = 0;
  std::uint8_t csmTableHint = 0;  // 0 thin, 1 medium, 2 thick
  std::vector<AlignZone> zones;   // one per glyph
  bool operator==(const DefineFontAlignZones&) const = default;
};

struct CsmTextSettings {
  std::uint16_t textId = 0;
  std::uint8_t useFlashType = 0;  // 0 normal, 1 advanced
  std::uint8_t gridFit = 0;       // 0 none, 1 pixel, 2 subpixel
  float thickness = 0, sharpness = 0;
  bool operator==(const CsmTextSettings&) const = default;
};

// ---- Sound --------------------------------------------------------------------

struct DefineSound {
  std::uint16_t id = 0;
  std::uint8_t format = 2;  // 2 = MP3
  std::uint8_t rate = 3;    // 0 5.5 kHz, 1 11, 2 22, 3 44 kHz
  bool is16Bit = true, stereo = true;
  std::uint32_t sampleCount = 0;
  Bytes data;  // for MP3: SeekSamples (int16) then the MP3 frames
  bool operator==(const DefineSound&) const = default;
};

struct SoundEnvelopePoint {
  std::uint32_t pos44 = 0;
  std::uint16_t leftLevel = 0, rightLevel = 0;
  bool operator==(const SoundEnvelopePoint&) const = default;
};

struct SoundInfo {
  bool syncStop = false, syncNoMultiple = false;
  std::optional<std::uint32_t> inPoint, outPoint;
  std::optional<std::uint16_t> loops;
  std::optional<std::vector<SoundEnvelopePoint>> envelope;
  bool operator==(const SoundInfo&) const = default;
};

struct StartSound {
  std::uint16_t soundId = 0;
  SoundInfo info;
  bool operator==(const StartSound&) const = default;
};

// ---- Movie-wide ---------------------------------------------------------------

struct FileAttributes {
  bool useDirectBlit = false, useGpu = false, hasMetadata = false, actionScript3 = false,
       useNetwork = false;
  bool operator==(const FileAttributes&) const = default;
};

struct Metadata {
  std::string xml;
  bool operator==(const Metadata&) const = default;
};

struct SetBackgroundColor {
  Rgba color;  // stored as RGB
  bool operator==(const SetBackgroundColor&) const = default;
};

struct SceneAndFrameLabels {
  struct Scene {
    std::uint32_t offset = 0;  // zero-based frame
    std::string name;
    bool operator==(const Scene&) const = default;
  };
  struct Label {
    std::uint32_t frame = 0;  // zero-based frame
    std::string name;
    bool operator==(const Label&) const = default;
  };
  std::vector<Scene> scenes;
  std::vector<Label> labels;
  bool operator==(const SceneAndFrameLabels&) const = default;
};

struct DoAbc {
  std::uint32_t flags = 0;
  std::string name;
  Bytes data;
  bool operator==(const DoAbc&) const = default;
};

// ExportAssets: library names for characters (the sounds' names).
struct ExportAssets {
  struct Entry {
    std::uint16_t id = 0;
    std::string name;
    bool operator==(const Entry&) const = default;
  };
  std::vector<Entry> entries;
  bool operator==(const ExportAssets&) const = default;
};

struct SymbolClass {
  struct Entry {
    std::uint16_t id = 0;
    std::string name;
    bool operator==(const Entry&) const = default;
  };
  std::vector<Entry> entries;
  bool operator==(const SymbolClass&) const = default;
};

// A tag the reader does not decode, kept and written back unchanged.
struct UnknownTag {
  std::uint16_t code = 0;
  Bytes body;
  bool operator==(const UnknownTag&) const = default;
};

struct Tag;

struct DefineSprite {
  std::uint16_t id = 0;
  std::uint16_t frameCount = 0;
  std::vector<Tag> tags;  // control tags only; the End tag is implicit
  bool operator==(const DefineSprite&) const;
};

using TagBody =
    std::variant<ShowFrame, FrameLabel, PlaceObject, RemoveObject, DefineShape, DefineBitsJpeg,
                 DefineSprite, DefineButton2, DefineEditText, DefineText, DefineFont3,
                 DefineFontName, DefineFontAlignZones, CsmTextSettings, DefineSound, StartSound,
                 FileAttributes, Metadata, SetBackgroundColor, SceneAndFrameLabels, DoAbc,
                 ExportAssets, SymbolClass, UnknownTag>;

struct Tag {
  TagBody body;
  bool operator==(const Tag&) const = default;
};

inline bool DefineSprite::operator==(const DefineSprite& o) const {
  return id == o.id && frameCount == o.frameCount && tags == o.tags;
}

struct Header {
  std::uint8_t version = 11;
  Rect frameSize;
  Fixed8 frameRate;  // 8.8 frames a second, stored as a little-endian u16
  std::uint16_t frameCount = 0;
  bool operator==(const Header&) const = default;
};

// A whole movie: the header and the top-level tags; the End tag is implicit.
struct Movie {
  Header header;
  std::vector<Tag> tags;
  bool operator==(const Movie&) const = default;
};

}  // namespace swf
