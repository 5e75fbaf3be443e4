/*
 * Converts one scalable FreeType face into a DefineFont3 record, a font-name record and an
 * alignment-zones record. importFont loads each requested character's glyph unscaled and gives it
 * a horizontal scale by letter case. readKerning then gets pair kerning by shaping every character
 * pair with HarfBuzz. fitTargets adds per-glyph advance corrections, solved by leastNormSolution,
 * so the requested line widths come out exact. A second pass reloads each glyph, walks its outline
 * through GlyphShapeWriter and derives bounds and zones from the same scales. The GlyphPlan vector
 * carries state along this path, and kerning must be read before the fit, which counts it.
 */
#include "assets/fonts/font_import.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_BBOX_H
#include FT_OUTLINE_H
#include FT_SFNT_NAMES_H
#include FT_TRUETYPE_IDS_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <stdexcept>
#include <utility>

namespace fonts {
namespace {

// Owns one FreeType library handle for a single import; copying is deleted so the destructor alone
// releases it.
struct FtLibrary {
  FT_Library lib = nullptr;
  FtLibrary() {
    if (FT_Init_FreeType(&lib) != 0) {
      throw std::runtime_error("fonts: FreeType does not start");
    }
  }
  ~FtLibrary() { FT_Done_FreeType(lib); }
  FtLibrary(const FtLibrary&) = delete;
  FtLibrary& operator=(const FtLibrary&) = delete;
};

// Opens face 0 of the file and refuses faces without outlines, since everything later walks
// outlines; on that refusal the face is freed here, because a constructor that throws never
// reaches its destructor.
struct FtFace {
  FT_Face face = nullptr;
  FtFace(FT_Library lib, const std::string& path) {
    if (FT_New_Face(lib, path.c_str(), 0, &face) != 0) {
      throw std::runtime_error("fonts: cannot read the face " + path);
    }
    if (!FT_IS_SCALABLE(face)) {
      FT_Done_Face(face);
      throw std::runtime_error("fonts: " + path + " has no outlines");
    }
  }
  ~FtFace() { FT_Done_Face(face); }
  FtFace(const FtFace&) = delete;
  FtFace& operator=(const FtFace&) = delete;
};

// HarfBuzz font over the FreeType face; setting the scale to units per em makes shaped advances
// and offsets come out in face units, the same units that FT_LOAD_NO_SCALE metrics use.
struct HbFont {
  hb_font_t* font = nullptr;
  explicit HbFont(FT_Face face) {
    hb_face_t* hbFace = hb_ft_face_create_referenced(face);
    font = hb_font_create(hbFace);
    // The font keeps its own reference to the face, so this one can be dropped at once.
    hb_face_destroy(hbFace);
    const int upem = face->units_per_EM;
    hb_font_set_scale(font, upem, upem);
  }
  ~HbFont() { hb_font_destroy(font); }
  HbFont(const HbFont&) = delete;
  HbFont& operator=(const HbFont&) = delete;
};

// Picks which of the request's two horizontal scales a character takes: true gives lowerScale,
// while anything else, including spaces, digits and punctuation, gets upperScale.
bool isLowercaseLetter(char32_t c) {
  // The lowercase letters of Basic Latin, Latin-1, Latin Extended-A and Greek.
  if (c >= U'a' && c <= U'z') {
    return true;
  }
  if (c >= 0xDF && c <= 0xFF) {
    return c != 0xF7;
  }
  if (c == 0x138 || c == 0x149 || c == 0x17F || c == 0x192) {
    return true;
  }
  // Latin Extended-A pairs capital and small letter, the capital first; the
  // pairs start on an even code except from U+0139 to U+0148 and from U+0179.
  if (c >= 0x100 && c <= 0x137) {
    // Example: U+0100, even, is a capital and U+0101, odd, is its small letter.
    return (c & 1) != 0;
  }
  if (c >= 0x139 && c <= 0x148) {
    // Example: U+0139, odd, is a capital and U+013A, even, is its small letter.
    return (c & 1) == 0;
  }
  if (c >= 0x14A && c <= 0x177) {
    return (c & 1) != 0;
  }
  if (c >= 0x179 && c <= 0x17E) {
    return (c & 1) == 0;
  }
  return c >= 0x3B1 && c <= 0x3C9;
}

// One glyph of the request, in the face and as it will be fitted.
struct GlyphPlan {
  char32_t code = 0;
  FT_UInt faceIndex = 0;
  double rawAdvanceEm = 0;  // the face's own advance
  double baseScale = 1;     // by letter case
  double correctionEm = 0;  // added to the scaled advance by the fitting
  // Width in em as written out: the case-scaled face advance plus the fitted correction; e.g. a
  // raw 0.6 em at scale 1.25 with correction 0.01 gives 0.76 em.
  [[nodiscard]] double advanceEm() const { return rawAdvanceEm * baseScale + correctionEm; }
  [[nodiscard]] double outlineScale() const {
    // Stretches the outline by the same factor as the final advance, so a corrected glyph widens
    // along with its width; a zero advance gives no ratio and keeps the case scale.
    return rawAdvanceEm > 0 ? advanceEm() / rawAdvanceEm : baseScale;
  }
};

using KernMap = std::map<std::pair<char32_t, char32_t>, double>;  // em, before scaling

// Pair kerning as the face's own layout tables give it (GPOS or kern), read
// by shaping every pair of our characters with kerning alone switched on.
// The features we shape with: kerning alone, no ligatures or contextual forms.
std::vector<hb_feature_t> shapingFeatures() {
  // Kerning on and ligature and contextual features off, so a two-character run stays two glyphs
  // and any change in position is kerning.
  std::vector<hb_feature_t> features;
  for (const char* text : {"kern", "-liga", "-clig", "-calt", "-dlig"}) {
    hb_feature_t feature;
    hb_feature_from_string(text, -1, &feature);
    features.push_back(feature);
  }
  return features;
}

void shapeLatin(hb_font_t* font, hb_buffer_t* buffer, const hb_codepoint_t* codes, int count,
                const std::vector<hb_feature_t>& features) {
  // One buffer is reused for every pair, hence the clear; direction, script and language are fixed
  // by hand and decide which of the face's lookups apply.
  hb_buffer_clear_contents(buffer);
  hb_buffer_add_codepoints(buffer, codes, count, 0, count);
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  hb_buffer_set_script(buffer, HB_SCRIPT_LATIN);
  hb_buffer_set_language(buffer, hb_language_from_string("es", -1));
  hb_shape(font, buffer, features.data(), static_cast<unsigned>(features.size()));
}

// Shapes each ordered pair of requested characters, a character with itself included, so n
// characters cost n squared shaping runs; only non-zero adjustments are kept, in em and before
// case scaling.
KernMap readKerning(FT_Face face, const std::vector<GlyphPlan>& glyphs) {
  HbFont hb(face);
  const double upem = face->units_per_EM;
  const std::vector<hb_feature_t> features = shapingFeatures();
  KernMap kerning;
  hb_buffer_t* buffer = hb_buffer_create();
  for (const GlyphPlan& first : glyphs) {
    // The first glyph's unkerned advance, in face units because of the scale set in HbFont.
    const hb_position_t nominal =
        hb_font_get_glyph_h_advance(hb.font, static_cast<hb_codepoint_t>(first.faceIndex));
    for (const GlyphPlan& second : glyphs) {
      const hb_codepoint_t pair[2] = {first.code, second.code};
      shapeLatin(hb.font, buffer, pair, 2, features);
      unsigned count = 0;
      const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
      const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
      // A pair that does not come back as the same two glyphs was substituted, so its positions
      // are not a kerning value.
      if (count != 2 || info[0].codepoint != first.faceIndex ||
          info[1].codepoint != second.faceIndex) {
        continue;  // the pair was substituted: no plain kerning to read
      }
      // Kerning can show as a changed first advance or as shifted offsets. Example: nominal 600,
      // shaped advance 550 and no offsets give -50, stored as -0.05 em with 1000 units per em.
      const int adjust = pos[0].x_advance - nominal + pos[1].x_offset - pos[0].x_offset;
      if (adjust != 0) {
        kerning[{first.code, second.code}] = adjust / upem;
      }
    }
  }
  hb_buffer_destroy(buffer);
  return kerning;
}

// Solves A d = r for the d of least norm: d = A^T (A A^T)^-1 r.
std::vector<double> leastNormSolution(const std::vector<std::vector<double>>& a,
                                      const std::vector<double>& r) {
  // The Gram matrix A A^T is rows by rows, one row per target, and r is appended as the last
  // column so elimination carries it along.
  const size_t rows = a.size();
  const size_t cols = rows == 0 ? 0 : a[0].size();
  std::vector<std::vector<double>> m(rows, std::vector<double>(rows + 1, 0.0));
  for (size_t i = 0; i < rows; ++i) {
    for (size_t j = 0; j < rows; ++j) {
      for (size_t k = 0; k < cols; ++k) {
        m[i][j] += a[i][k] * a[j][k];
      }
    }
    m[i][rows] = r[i];
  }
  // Gauss–Jordan elimination with partial pivoting: each column's largest remaining entry is
  // swapped up and then cleared from every other row, leaving a diagonal system.
  for (size_t col = 0; col < rows; ++col) {
    size_t pivot = col;
    for (size_t i = col + 1; i < rows; ++i) {
      if (std::fabs(m[i][col]) > std::fabs(m[pivot][col])) {
        pivot = i;
      }
    }
    // A near-zero pivot means one target row is a combination of the others, such as the same text
    // given twice, so the targets cannot be met independently.
    if (std::fabs(m[pivot][col]) < 1e-12) {
      throw std::runtime_error("fonts: the width targets depend on each other");
    }
    std::swap(m[pivot], m[col]);
    for (size_t i = 0; i < rows; ++i) {
      if (i == col) {
        continue;
      }
      const double f = m[i][col] / m[col][col];
      for (size_t j = col; j <= rows; ++j) {
        m[i][j] -= f * m[col][j];
      }
    }
  }
  // d = A^T y, with y taken from the diagonal, so a glyph that appears in no target gets zero
  // correction.
  std::vector<double> d(cols, 0.0);
  for (size_t i = 0; i < rows; ++i) {
    const double y = m[i][rows] / m[i][i];
    for (size_t k = 0; k < cols; ++k) {
      d[k] += a[i][k] * y;
    }
  }
  return d;
}

// Gives the glyphs of the targets the least corrections that make every
// target's advance exact.
void fitTargets(const std::vector<AdvanceTarget>& targets, const KernMap& kerning,
                std::vector<GlyphPlan>& glyphs) {
  // With no targets every correction stays zero and the solve is skipped.
  if (targets.empty()) {
    return;
  }
  std::map<char32_t, size_t> byCode;
  for (size_t i = 0; i < glyphs.size(); ++i) {
    byCode[glyphs[i].code] = i;
  }
  // One row per target and one column per glyph: a[t][g] counts how often glyph g occurs in target
  // t, since its correction is added at each occurrence.
  std::vector<std::vector<double>> a(targets.size(), std::vector<double>(glyphs.size(), 0.0));
  std::vector<double> r(targets.size(), 0.0);
  for (size_t t = 0; t < targets.size(); ++t) {
    const AdvanceTarget& target = targets[t];
    if (target.sizePx <= 0) {
      throw std::runtime_error("fonts: a width target without a size");
    }
    double natural = 0;
    for (size_t i = 0; i < target.text.size(); ++i) {
      const auto it = byCode.find(target.text[i]);
      if (it == byCode.end()) {
        throw std::runtime_error("fonts: a width target uses a missing glyph");
      }
      const GlyphPlan& glyph = glyphs[it->second];
      natural += glyph.advanceEm();
      a[t][it->second] += 1;
      if (i + 1 < target.text.size()) {
        const auto kern = kerning.find({target.text[i], target.text[i + 1]});
        if (kern != kerning.end()) {
          // Kerning is scaled by the first glyph's case scale, just as importFont writes the
          // kerning records, and the corrections do not change it.
          natural += kern->second * glyph.baseScale;
        }
      }
    }
    // The residual in em is the wanted width over the size, less the current width. Example: "aa"
    // asked as 21 px at 20 px wants 1.05 em; at 1.0 em now, r is 0.05, A A^T is 4, y is 0.0125 and
    // each a gets 0.025 em.
    r[t] = target.advancePx / target.sizePx - natural;
  }
  const std::vector<double> d = leastNormSolution(a, r);
  for (size_t g = 0; g < glyphs.size(); ++g) {
    glyphs[g].correctionEm += d[g];
  }
}

struct Point {
  double x = 0, y = 0;
};

// Builds one glyph's shape records from FreeType's outline walk.
class GlyphShapeWriter {
 public:
  // scaleX and scaleY take face units to glyph units; tolerance is in glyph units and bounds how
  // far a quadratic may stray from the cubic it stands for.
  GlyphShapeWriter(double scaleX, double scaleY, double tolerance)
      : scaleX_(scaleX), scaleY_(scaleY), tolerance_(tolerance) {}

  // Starts a contour: the previous one is closed first, and only the shape's first record sets
  // fill style 1, which later moves keep.
  void moveTo(Point p) {
    close();
    pen_ = p;
    start_ = p;
    rounded_ = roundPoint(p);
    startRounded_ = rounded_;
    swf::StyleChange change;
    change.moveTo = rounded_;
    if (shape_.records.empty()) {
      change.fillStyle0 = 1;
    }
    shape_.records.emplace_back(change);
    open_ = true;
  }

  // Edges are deltas between rounded points, measured from the last rounded point rather than the
  // exact pen, so rounding errors do not add up along a contour; an edge that rounds to nothing is
  // dropped.
  void lineTo(Point p) {
    pen_ = p;
    const auto to = roundPoint(p);
    if (to == rounded_) {
      return;
    }
    shape_.records.emplace_back(
        swf::StraightEdge{to.first - rounded_.first, to.second - rounded_.second});
    rounded_ = to;
  }

  void quadTo(Point control, Point p) {
    pen_ = p;
    const auto c = roundPoint(control);
    const auto to = roundPoint(p);
    // A control point that rounds onto either end makes the curve straight in glyph units, so a
    // straight edge is written instead.
    if (c == rounded_ || c == to) {
      lineTo(p);
      return;
    }
    shape_.records.emplace_back(swf::CurvedEdge{c.first - rounded_.first,
                                                c.second - rounded_.second, to.first - c.first,
                                                to.second - c.second});
    rounded_ = to;
  }

  // Splits the cubic until one quadratic stays within the tolerance.
  void cubicTo(Point c1, Point c2, Point p, int depth = 0) {
    // pen_ is the start of this piece and quadTo moves it, which is why the first half must be
    // drawn before the second half reads it.
    const Point p0 = pen_;
    // Distance between the cubic and its best single quadratic.
    const double ex = p.x - 3 * c2.x + 3 * c1.x - p0.x;
    const double ey = p.y - 3 * c2.y + 3 * c1.y - p0.y;
    // (ex, ey) is the cubic's third difference; the largest distance to the best single quadratic
    // is sqrt(3)/36 of its length.
    const double error = std::sqrt(3.0) / 36.0 * std::hypot(ex, ey);
    // Depth 8 caps the splitting at 256 pieces, whatever the tolerance.
    if (error <= tolerance_ || depth >= 8) {
      // This control point is the mean of the points where the two end tangent lines would be
      // extended: (3c1 − p0 + 3c2 − p) / 4.
      const Point q{(3 * (c1.x + c2.x) - p0.x - p.x) / 4, (3 * (c1.y + c2.y) - p0.y - p.y) / 4};
      quadTo(q, p);
      return;
    }
    // De Casteljau split at t = 0.5: mid lies on the curve, and m01, a and b, m23 are the control
    // points of the two halves.
    const Point m01{(p0.x + c1.x) / 2, (p0.y + c1.y) / 2};
    const Point m12{(c1.x + c2.x) / 2, (c1.y + c2.y) / 2};
    const Point m23{(c2.x + p.x) / 2, (c2.y + p.y) / 2};
    const Point a{(m01.x + m12.x) / 2, (m01.y + m12.y) / 2};
    const Point b{(m12.x + m23.x) / 2, (m12.y + m23.y) / 2};
    const Point mid{(a.x + b.x) / 2, (a.y + b.y) / 2};
    cubicTo(m01, a, mid, depth + 1);
    cubicTo(b, m23, p, depth + 1);
  }

  void close() {
    // The comparison is on rounded points, so a contour whose end already rounds onto its start
    // gets no closing edge.
    if (open_ && rounded_ != startRounded_) {
      lineTo(start_);
    }
    open_ = false;
  }

  // Face units to glyph space: scaled, y flipped to grow downward.
  [[nodiscard]] Point map(const FT_Vector& v) const {
    return {static_cast<double>(v.x) * scaleX_, -static_cast<double>(v.y) * scaleY_};
  }

  swf::Shape take() {
    close();
    return std::move(shape_);
  }

 private:
  // std::lround rounds halves away from zero.
  static std::pair<swf::Twips, swf::Twips> roundPoint(Point p) {
    return {static_cast<swf::Twips>(std::lround(p.x)), static_cast<swf::Twips>(std::lround(p.y))};
  }

  double scaleX_, scaleY_, tolerance_;
  swf::Shape shape_;
  Point pen_, start_;
  std::pair<swf::Twips, swf::Twips> rounded_{0, 0}, startRounded_{0, 0};
  bool open_ = false;
};

swf::Shape glyphShape(FT_Face face, double scaleX, double scaleY, double tolerance) {
  GlyphShapeWriter writer(scaleX, scaleY, tolerance);
  // Value-initialised, so shift and delta are zero and FreeType passes the points through
  // unchanged; each callback returns 0 to keep the walk going.
  FT_Outline_Funcs funcs{};
  funcs.move_to = [](const FT_Vector* to, void* user) {
    auto* w = static_cast<GlyphShapeWriter*>(user);
    w->moveTo(w->map(*to));
    return 0;
  };
  funcs.line_to = [](const FT_Vector* to, void* user) {
    auto* w = static_cast<GlyphShapeWriter*>(user);
    w->lineTo(w->map(*to));
    return 0;
  };
  funcs.conic_to = [](const FT_Vector* control, const FT_Vector* to, void* user) {
    auto* w = static_cast<GlyphShapeWriter*>(user);
    w->quadTo(w->map(*control), w->map(*to));
    return 0;
  };
  funcs.cubic_to = [](const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user) {
    auto* w = static_cast<GlyphShapeWriter*>(user);
    w->cubicTo(w->map(*c1), w->map(*c2), w->map(*to));
    return 0;
  };
  // Walks the glyph currently held in the face's slot, so the caller must load the glyph first.
  if (FT_Outline_Decompose(&face->glyph->outline, &funcs, &writer) != 0) {
    throw std::runtime_error("fonts: an outline cannot be read");
  }
  return writer.take();
}

// Returns the first non-empty name record with this ID on any platform, or an empty string when
// there is none.
std::string sfntName(FT_Face face, FT_UShort nameId) {
  const FT_UInt count = FT_Get_Sfnt_Name_Count(face);
  for (FT_UInt i = 0; i < count; ++i) {
    FT_SfntName name;
    if (FT_Get_Sfnt_Name(face, i, &name) != 0 || name.name_id != nameId) {
      continue;
    }
    std::string text;
    if (name.platform_id == TT_PLATFORM_MICROSOFT ||
        name.platform_id == TT_PLATFORM_APPLE_UNICODE) {
      // UTF-16BE; our notices are ASCII.
      for (FT_UInt k = 0; k + 1 < name.string_len; k += 2) {
        // Two big-endian bytes make one UTF-16 unit; any unit outside ASCII, surrogates included,
        // becomes '?'.
        const unsigned unit = (name.string[k] << 8) | name.string[k + 1];
        text += unit < 0x80 ? static_cast<char>(unit) : '?';
      }
    } else {
      text.assign(reinterpret_cast<const char*>(name.string), name.string_len);
    }
    if (!text.empty()) {
      return text;
    }
  }
  return {};
}

// Converts em to glyph units at 20480 per em and throws outside the int16 range, which is about
// ±1.6 em. Example: -0.05 em gives -1024.
std::int16_t toEmUnits(double em, const char* what) {
  const double units = std::round(em * kEmUnits);
  if (units < -32768 || units > 32767) {
    throw std::runtime_error(std::string("fonts: ") + what + " out of range");
  }
  return static_cast<std::int16_t>(units);
}

}  // namespace

std::uint16_t toHalfFloat(float value) {
  const auto bits = std::bit_cast<std::uint32_t>(value);
  // The sign moves from bit 31 to bit 15.
  const std::uint32_t sign = (bits >> 16) & 0x8000u;
  const float magnitude = std::fabs(value);
  if (std::isnan(value)) {
    return static_cast<std::uint16_t>(sign | 0x7E00u);
  }
  // 65520 lies halfway between 65504, the largest finite half, and 65536; from there on,
  // round-to-nearest gives infinity.
  if (magnitude >= 65520.0f) {
    return static_cast<std::uint16_t>(sign | 0x7C00u);
  }
  if (magnitude < 6.103515625e-05f) {  // below the smallest normal: subnormal steps of 2^-24
    // The step count is the mantissa with a zero exponent field; 5.96e-8 gives one step, 0x0001,
    // and a count that rounds to 1024 carries into the smallest normal.
    const auto steps = static_cast<std::uint32_t>(std::lround(magnitude * 16777216.0f));
    return static_cast<std::uint16_t>(sign | steps);
  }
  int exponent = 0;
  const float fraction = std::frexp(magnitude, &exponent);  // magnitude = fraction * 2^exponent
  // 1.mantissa * 2^(exponent-1), 10 bits of mantissa, rounded to nearest.
  auto mantissa = static_cast<std::uint32_t>(std::lround((fraction * 2.0f - 1.0f) * 1024.0f));
  // Example: 1.0 gives fraction 0.5 and exponent 1, so mantissa 0 and biased 15, which is 0x3C00;
  // -37.25 gives 0.58203125 and 6, so mantissa 168 and biased 20, which is 0xD0A8.
  int biased = exponent - 1 + 15;
  // Rounding can carry out of the mantissa: 2047.9 gives 1023.9, which rounds to 1024, so the
  // exponent field becomes 26 and the result is 0x6800.
  if (mantissa == 1024) {
    mantissa = 0;
    ++biased;
  }
  if (biased >= 31) {
    return static_cast<std::uint16_t>(sign | 0x7C00u);
  }
  return static_cast<std::uint16_t>(sign | (static_cast<std::uint32_t>(biased) << 10) | mantissa);
}

ImportedFont importFont(const FontRequest& request) {
  FtLibrary library;
  FtFace ftFace(library.lib, request.facePath);
  FT_Face face = ftFace.face;
  const double upem = face->units_per_EM;

  // Sorting and deduplicating make glyph order follow code order and leave one glyph for each
  // repeated code.
  std::vector<char32_t> codes = request.codes;
  std::sort(codes.begin(), codes.end());
  codes.erase(std::unique(codes.begin(), codes.end()), codes.end());
  if (codes.empty()) {
    throw std::runtime_error("fonts: no characters asked for");
  }
  // Codes are written as 16-bit values, and after the sort checking the last code checks them all.
  if (codes.back() > 0xFFFF) {
    throw std::runtime_error("fonts: a character beyond UCS-2");
  }

  // Unscaled, unhinted outlines keep metrics and points in face units, the form every scale below
  // assumes.
  const FT_Int32 loadFlags = FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;
  std::vector<GlyphPlan> glyphs;
  glyphs.reserve(codes.size());
  for (const char32_t code : codes) {
    GlyphPlan glyph;
    glyph.code = code;
    glyph.faceIndex = FT_Get_Char_Index(face, code);
    // Glyph index 0 is the face's missing-glyph slot.
    if (glyph.faceIndex == 0) {
      throw std::runtime_error("fonts: " + request.facePath + " has no glyph for U+" +
                               std::to_string(static_cast<unsigned>(code)));
    }
    if (FT_Load_Glyph(face, glyph.faceIndex, loadFlags) != 0) {
      throw std::runtime_error("fonts: a glyph of " + request.facePath + " cannot be loaded");
    }
    glyph.rawAdvanceEm = static_cast<double>(face->glyph->metrics.horiAdvance) / upem;
    glyph.baseScale = isLowercaseLetter(code) ? request.lowerScale : request.upperScale;
    glyphs.push_back(glyph);
  }

  // Kerning is read before the fit because fitTargets counts it in each target's width.
  const KernMap kerning = readKerning(face, glyphs);
  fitTargets(request.targets, kerning, glyphs);

  ImportedFont out;
  swf::DefineFont3& font = out.font;
  font.id = request.id;
  font.name = request.name;
  font.languageCode = 1;  // Latin
  font.wideOffsets = true;
  swf::FontLayout layout;
  // Metrics on whole units of a 1024-unit em, as fonts of this format keep them.
  const auto emMetric = [](double perEm) {
    // Example: ascent 0.8076 em is 826.98, which rounds to 827 units of 1024 and is stored as 827
    // × 20 = 16540.
    return static_cast<std::int16_t>(std::lround(perEm * 1024.0) * 20);
  };
  layout.ascent = emMetric(request.ascent);
  layout.descent = emMetric(request.descent);
  layout.leading = emMetric(request.leading);

  out.alignZones.fontId = request.id;
  out.alignZones.csmTableHint = 1;  // medium strokes

  const double unitsPerFaceUnit = kEmUnits / upem;
  for (const GlyphPlan& glyph : glyphs) {
    // The glyph is loaded again because the face's slot holds only the last glyph loaded in the
    // first pass.
    if (FT_Load_Glyph(face, glyph.faceIndex, loadFlags) != 0 ||
        face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) {
      throw std::runtime_error("fonts: a glyph of " + request.facePath + " has no outline");
    }
    // Only x takes the glyph's scale; y keeps the plain em mapping, so heights do not change.
    const double scaleX = unitsPerFaceUnit * glyph.outlineScale();
    font.codes.push_back(static_cast<std::uint16_t>(glyph.code));
    font.glyphs.push_back(glyphShape(face, scaleX, unitsPerFaceUnit, request.curveTolerance));
    layout.advances.push_back(toEmUnits(glyph.advanceEm(), "an advance"));

    swf::Rect bounds;
    swf::AlignZone zone;
    // A glyph without points, such as a space, keeps a default-constructed bounds rectangle and
    // zone.
    if (face->glyph->outline.n_points > 0) {
      FT_BBox box;
      FT_Outline_Get_BBox(&face->glyph->outline, &box);
      // Floor and ceil make the bounds enclose the outline; y is flipped like the shape, so yMin
      // comes from the face's top.
      bounds.xMin = static_cast<swf::Twips>(std::floor(static_cast<double>(box.xMin) * scaleX));
      bounds.xMax = static_cast<swf::Twips>(std::ceil(static_cast<double>(box.xMax) * scaleX));
      bounds.yMin =
          static_cast<swf::Twips>(std::floor(-static_cast<double>(box.yMax) * unitsPerFaceUnit));
      bounds.yMax =
          static_cast<swf::Twips>(std::ceil(-static_cast<double>(box.yMin) * unitsPerFaceUnit));
      // Zones in a 1024-unit em: left edge and width, bottom edge (y up) and height.
      zone.data[0][0] = toHalfFloat(static_cast<float>(bounds.xMin / 20.0));
      zone.data[0][1] = toHalfFloat(static_cast<float>((bounds.xMax - bounds.xMin) / 20.0));
      zone.data[1][0] = toHalfFloat(static_cast<float>(-bounds.yMax / 20.0));
      zone.data[1][1] = toHalfFloat(static_cast<float>((bounds.yMax - bounds.yMin) / 20.0));
      zone.maskX = true;
      zone.maskY = true;
    }
    layout.bounds.push_back(bounds);
    out.alignZones.zones.push_back(zone);
  }

  std::map<char32_t, const GlyphPlan*> byCode;
  for (const GlyphPlan& glyph : glyphs) {
    byCode[glyph.code] = &glyph;
  }
  for (const auto& [pair, em] : kerning) {
    // Scaled by the first glyph's case scale, as fitTargets counted it; a pair that rounds to zero
    // units is not written.
    const double scaled = em * byCode.at(pair.first)->baseScale;
    const std::int16_t units = toEmUnits(scaled, "a kerning pair");
    if (units == 0) {
      continue;
    }
    layout.kerning.push_back(swf::KerningRecord{static_cast<std::uint16_t>(pair.first),
                                                static_cast<std::uint16_t>(pair.second), units});
  }
  font.layout = std::move(layout);

  out.fontName.fontId = request.id;
  out.fontName.name = request.fullName;
  std::string notice = sfntName(face, TT_NAME_ID_COPYRIGHT);
  const std::string family = std::string(face->family_name ? face->family_name : "") + " " +
                             (face->style_name ? face->style_name : "");
  const std::string license = sfntName(face, TT_NAME_ID_LICENSE);
  notice += (notice.empty() ? "" : " ") + std::string("Modified from ") + family + ".";
  if (!license.empty()) {
    notice += " " + license;
  }
  out.fontName.copyright = notice;
  return out;
}

}  // namespace fonts
