/*
 * Turns a field's text or a static text's records into glyph runs, character boxes, line boxes and
 * link rectangles in local pixels. For a field, the UTF-8 input is first trimmed to a byte limit
 * and parsed. Then, for each paragraph, placeParagraph gives every drawable character its advance
 * and kerning and breakLines splits the paragraph into lines. Last, the lines are walked top-down:
 * a new run starts when size or colour changes, and a new link starts when href or target changes.
 * Line boxes index into chars, and chars index into runs and their glyphs.
 */
#include "player/text_layout.h"

#include <algorithm>
#include <string_view>

#include "player/font_metrics.h"
#include "player/styled_text.h"

namespace player {
namespace {

constexpr double kGutter = 2;  // pixels between a field's rectangle and its text

// One character the font can draw, with widths already scaled by its style's size and letter
// spacing.
struct Placed {
  std::size_t index = 0;  // in the field's text
  char32_t code = 0;
  std::uint32_t glyph = 0;
  size_t style = 0;
  double advance = 0;  // to the next character's pen position, kerning included
  double own = 0;      // without the kerning: the width it takes at a line's end
};

// A half-open range that is empty only for an empty paragraph.
struct Line {
  size_t begin = 0, end = 0;  // into the paragraph's placed characters
  size_t style = 0;           // for the height of an empty line
};

// Only these two count as spaces for trimming and breaking; a no-break space does not.
bool isSpace(char32_t c) { return c == U' ' || c == U'\t'; }

// Width of [begin, end) without the spaces at its end.
double lineWidth(const std::vector<Placed>& placed, size_t begin, size_t end) {
  // Trailing spaces add no width, so a right-aligned line ending in spaces still sits flush.
  while (end > begin && isSpace(placed[end - 1].code)) {
    --end;
  }
  if (end == begin) {
    return 0;
  }
  // The last character adds its own width and the others their kerned advance. For example,
  // advances 10 and 12 plus a last own width of 11 give 33.
  double width = placed[end - 1].own;
  for (size_t i = begin; i + 1 < end; ++i) {
    width += placed[i].advance;
  }
  return width;
}

// `first` is the text index of the paragraph's first character.
std::vector<Placed> placeParagraph(const TextParagraph& paragraph, std::size_t first,
                                   const StyledText& text, const FontMetrics& metrics) {
  std::vector<Placed> placed;
  // Characters without a glyph are dropped here, so positions in `placed` no longer match text
  // indices; Placed::index keeps the text index.
  for (std::size_t k = 0; k < paragraph.chars.size(); ++k) {
    const StyledChar& c = paragraph.chars[k];
    const auto glyph = metrics.glyph(c.code);
    if (!glyph) {
      continue;
    }
    const TextStyle& style = text.styles[c.style];
    // Glyph advance times size plus spacing. For example, 0.5 × 20 + 1 gives 11 px.
    const double advance = metrics.advance(*glyph) * style.size + style.letterSpacing;
    placed.push_back(Placed{first + k, c.code, *glyph, c.style, advance, advance});
  }
  // Kerning goes into `advance` only, never `own`, and only between neighbours that both enable it
  // at the same size.
  for (size_t i = 0; i + 1 < placed.size(); ++i) {
    const TextStyle& a = text.styles[placed[i].style];
    const TextStyle& b = text.styles[placed[i + 1].style];
    if (a.kerning && b.kerning && a.size == b.size) {
      placed[i].advance += metrics.kerning(placed[i].code, placed[i + 1].code) * a.size;
    }
  }
  return placed;
}

// Breaks a paragraph into lines no wider than `width` (first line: `firstWidth`),
// after spaces and hyphens, or inside a word that fits no line.
std::vector<Line> breakLines(const std::vector<Placed>& placed, size_t paragraphStyle, bool wrap,
                             double firstWidth, double width) {
  std::vector<Line> lines;
  // An empty paragraph still gets one line in the paragraph's style, so it has a height. Without
  // wrapping, the whole paragraph is one line however wide it is.
  if (placed.empty() || !wrap) {
    lines.push_back(Line{0, placed.size(), placed.empty() ? paragraphStyle : placed[0].style});
    return lines;
  }
  size_t start = 0;
  while (start < placed.size()) {
    const double available = lines.empty() ? firstWidth : width;
    size_t lastBreak = start;  // a break after this many characters; start = none
    size_t end = start;
    double x = 0;
    while (end < placed.size()) {
      const Placed& c = placed[end];
      // Spaces never overflow and a line's first character always fits, so trailing spaces hang
      // past the edge and each line takes at least one character.
      if (!isSpace(c.code) && end > start) {
        const double right = x + c.own;
        // The tolerance stops rounding error from pushing a character that exactly fits onto the
        // next line.
        if (right > available + 1e-9) {
          break;
        }
      }
      x += c.advance;
      ++end;
      // The break falls after the space or hyphen, which stays on this line.
      if (isSpace(c.code) || c.code == U'-') {
        lastBreak = end;
      }
    }
    // Only an overflowing line is cut back to its last break. A word with no earlier break is
    // split where it overflowed.
    if (end < placed.size() && lastBreak > start) {
      end = lastBreak;
    }
    if (end == start) {
      end = start + 1;  // at least one character a line
    }
    lines.push_back(Line{start, end, placed[start].style});
    start = end;
  }
  return lines;
}

// The first `maxBytes` bytes of `utf8`, ending before a character that
// would not fit whole.
std::string_view firstBytes(std::string_view utf8, std::size_t maxBytes) {
  if (utf8.size() <= maxBytes) {
    return utf8;
  }
  std::size_t end = maxBytes;
  // Continuation bytes match 10xxxxxx; stepping back over them stops on the lead byte of the
  // straddling character, which is then left out. For example, with maxBytes 5 and a three-byte
  // character at bytes 3 to 5, the cut falls at 3.
  while (end > 0 && (static_cast<unsigned char>(utf8[end]) & 0xC0U) == 0x80U) {
    --end;  // inside a character: cut before it
  }
  return utf8.substr(0, end);
}

TextDraw makeRun(const swf::DefineFont3* font, const TextStyle& style) {
  TextDraw run;
  run.font = font;
  run.sizePx = style.size;
  run.color = style.color;
  return run;
}

}  // namespace

TextLayout layoutEditText(const swf::DefineEditText& def, const swf::DefineFont3& font,
                          const std::string& textUtf8) {
  return layoutEditText(def, font, textUtf8, def.html);
}

TextLayout layoutEditText(const swf::DefineEditText& def, const swf::DefineFont3& font,
                          const std::string& textUtf8, bool html, std::size_t maxBytes) {
  const swf::EditTextLayout format = def.layout.value_or(swf::EditTextLayout{});
  const std::string_view read = firstBytes(textUtf8, maxBytes);
  const StyledText text = readFieldText(def, read, html);
  const FontMetrics metrics(font);

  // Bounds and layout values are in twips. For example, xMin 200 with leftMargin 40 gives 10 + 2 +
  // 2 = 14 px.
  const double left = def.bounds.xMin / 20.0 + kGutter + format.leftMargin / 20.0;
  const double right = def.bounds.xMax / 20.0 - kGutter - format.rightMargin / 20.0;
  const double bottom = def.bounds.yMax / 20.0 - kGutter;
  const double indent = format.indent / 20.0;
  const double leading = format.leading / 20.0;
  double top = def.bounds.yMin / 20.0 + kGutter;

  TextLayout out;
  out.cut = read.size() < textUtf8.size();
  // Text indices count code points across paragraphs, plus one for each paragraph's separator,
  // which is added at the end of the loop.
  std::size_t first = 0;  // text index of the paragraph's first character
  for (const TextParagraph& paragraph : text.paragraphs) {
    const std::vector<Placed> placed = placeParagraph(paragraph, first, text, metrics);
    const double width = right - left;
    const std::vector<Line> lines =
        breakLines(placed, paragraph.style, def.wordWrap, width - indent, width);
    for (size_t l = 0; l < lines.size(); ++l) {
      // A line is dropped once its top reaches the bottom, together with every later paragraph. A
      // line that starts above the bottom is kept whole.
      if (top >= bottom) {
        return out;  // the rest lies below the field
      }
      const Line& line = lines[l];
      // Line height follows the largest size on the line; it starts from the line's style, so an
      // empty line has one too.
      double size = text.styles[line.style].size;
      for (size_t i = line.begin; i < line.end; ++i) {
        size = std::max(size, text.styles[placed[i].style].size);
      }
      const double ascent = metrics.ascent() * size;
      const double descent = metrics.descent() * size;
      const double baseline = top + ascent;
      const double used = lineWidth(placed, line.begin, line.end);
      const double lineLeft = left + (l == 0 ? indent : 0);
      double x = lineLeft;
      // Value 1 sets the line flush right and 2 centres it within the space after the indent; any
      // other value stays left.
      if (paragraph.align == 1) {
        x = right - used;
      }
      if (paragraph.align == 2) {
        x = lineLeft + (right - lineLeft - used) / 2;
      }
      const bool lastOfParagraph = l + 1 == lines.size();
      // endChar is set after the characters are pushed. A line ends at the next line's first text
      // index, or at the paragraph's end for the last line.
      out.lines.push_back(
          TextLineBox{out.chars.size(), out.chars.size(),
                      line.begin < line.end ? placed[line.begin].index : first,
                      lastOfParagraph ? first + paragraph.chars.size() : placed[line.end].index,
                      top, top + ascent + descent, x});

      // The style of the run being filled and of the link being spanned.
      const TextStyle* runStyle = nullptr;
      const TextStyle* linkStyle = nullptr;
      double linkX = 0;
      // Links are closed by the end of each line, so a link spanning lines yields one rectangle
      // per line.
      const auto endLink = [&](double atX) {
        out.links.push_back(
            TextLink{linkStyle->href, linkStyle->target, linkX, top, atX, top + ascent + descent});
        linkStyle = nullptr;
      };
      for (size_t i = line.begin; i < line.end; ++i) {
        const Placed& c = placed[i];
        const TextStyle& style = text.styles[c.style];
        // An href change alone keeps the current run; only size or colour starts a new one.
        if (runStyle == nullptr || runStyle->size != style.size || runStyle->color != style.color) {
          out.runs.push_back(makeRun(&font, style));
          runStyle = &style;
        }
        if (linkStyle != nullptr &&
            (linkStyle->href != style.href || linkStyle->target != style.target)) {
          endLink(x);
        }
        if (linkStyle == nullptr && !style.href.empty()) {
          linkStyle = &style;
          linkX = x;
        }
        // The box records the run and glyph slot the character takes next, which selection uses to
        // recolour exactly that glyph.
        out.chars.push_back(
            TextCharBox{c.index, out.runs.size() - 1, out.runs.back().glyphs.size(), x, x + c.own});
        out.runs.back().glyphs.push_back(PlacedGlyph{c.glyph, x, baseline});
        x += c.advance;
      }
      if (linkStyle != nullptr) {
        endLink(x);
      }
      out.lines.back().endChar = out.chars.size();
      // Leading also follows a paragraph's last line, so paragraphs are spaced like lines.
      top += ascent + descent + leading;
    }
    first += paragraph.chars.size() + 1;  // and the paragraph's "\r"
  }
  return out;
}

// Font, size, colour and pen position carry over from record to record until a record sets them
// anew. The pen's x continues from the previous record's last advance.
TextLayout layoutStaticText(const swf::DefineText& text,
                            const std::function<const swf::DefineFont3*(std::uint16_t)>& fontById,
                            std::size_t maxGlyphs) {
  TextLayout out;
  std::size_t glyphsLeft = maxGlyphs;
  const double originX = text.matrix.translateX / 20.0;
  const double originY = text.matrix.translateY / 20.0;
  const swf::DefineFont3* font = nullptr;
  double size = 0;
  swf::Rgba color{0, 0, 0, 255};
  double x = 0, y = 0;
  for (const swf::TextRecord& record : text.records) {
    if (record.fontId) {
      font = fontById(*record.fontId);
      size = record.textHeight / 20.0;
    }
    if (record.color) {
      color = *record.color;
    }
    if (record.xOffset) {
      x = *record.xOffset / 20.0;
    }
    if (record.yOffset) {
      y = *record.yOffset / 20.0;
    }
    TextDraw run;
    run.font = font;
    run.sizePx = size;
    run.color = color;
    for (const swf::GlyphEntry& g : record.glyphs) {
      // When the glyph budget runs out, both loops stop and `cut` is set.
      if (glyphsLeft == 0) {
        out.cut = true;
        break;
      }
      --glyphsLeft;
      run.glyphs.push_back(PlacedGlyph{g.index, originX + x, originY + y});
      x += g.advance / 20.0;
    }
    // A run with no font is dropped, though its glyphs still used up the budget and moved the pen.
    if (font != nullptr && !run.glyphs.empty()) {
      out.runs.push_back(std::move(run));
    }
    if (out.cut) {
      break;
    }
  }
  return out;
}

}  // namespace player
