#include "player/text_layout.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <utility>

namespace player {
namespace {

constexpr double kGutter = 2;       // pixels between a field's rectangle and its text
constexpr double kEmUnits = 20480;  // glyph space units per em
constexpr char32_t kReplacement = 0xFFFD;

// ---- Characters ---------------------------------------------------------------

std::u32string decodeUtf8(std::string_view s) {
  std::u32string out;
  size_t i = 0;
  while (i < s.size()) {
    const auto b = static_cast<unsigned char>(s[i]);
    int extra = 0;
    char32_t c = 0;
    if (b < 0x80) {
      c = b;
    } else if ((b & 0xE0) == 0xC0) {
      extra = 1;
      c = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
      extra = 2;
      c = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
      extra = 3;
      c = b & 0x07;
    } else {
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    if (i + extra >= s.size()) {  // cut short at the end
      out.push_back(kReplacement);
      break;
    }
    bool valid = true;
    for (int k = 1; k <= extra; ++k) {
      const auto cont = static_cast<unsigned char>(s[i + k]);
      if ((cont & 0xC0) != 0x80) {
        valid = false;
        break;
      }
      c = (c << 6) | (cont & 0x3F);
    }
    if (!valid) {
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    out.push_back(c);
    i += static_cast<size_t>(extra) + 1;
  }
  return out;
}

// What one run of characters looks like.
struct Style {
  double size = 12;
  swf::Rgba color{0, 0, 0, 255};
  double letterSpacing = 0;
  bool kerning = true;
  std::string href, target;
};

struct Char {
  char32_t code = 0;
  size_t style = 0;
};

struct Paragraph {
  std::uint8_t align = 0;  // 0 left, 1 right, 2 centre, 3 justify (set as left)
  std::vector<Char> chars;
  size_t style = 0;  // for an empty paragraph's height
};

struct Text {
  std::vector<Style> styles;
  std::vector<Paragraph> paragraphs;
};

bool isBreak(char32_t c) { return c == U'\n' || c == U'\r'; }

Text plainText(const std::u32string& chars, const Style& style, std::uint8_t align,
               bool multiline) {
  Text text;
  text.styles.push_back(style);
  text.paragraphs.push_back(Paragraph{align, {}, 0});
  for (size_t i = 0; i < chars.size(); ++i) {
    const char32_t c = chars[i];
    if (isBreak(c)) {
      if (!multiline) {
        continue;
      }
      if (c == U'\r' && i + 1 < chars.size() && chars[i + 1] == U'\n') {
        ++i;
      }
      text.paragraphs.push_back(Paragraph{align, {}, 0});
      continue;
    }
    text.paragraphs.back().chars.push_back(Char{c, 0});
  }
  return text;
}

// ---- The movie's HTML -----------------------------------------------------------

std::optional<double> parseNumber(std::string_view s) {
  while (!s.empty() && s.front() == ' ') {
    s.remove_prefix(1);
  }
  if (!s.empty() && s.front() == '+') {
    s.remove_prefix(1);
  }
  double value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc() || end == s.data()) {
    return std::nullopt;
  }
  return value;
}

std::optional<swf::Rgba> parseColor(std::string_view s) {
  if (!s.empty() && s.front() == '#') {
    s.remove_prefix(1);
  }
  if (s.size() != 6) {
    return std::nullopt;
  }
  unsigned value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value, 16);
  if (ec != std::errc() || end != s.data() + s.size()) {
    return std::nullopt;
  }
  return swf::Rgba{static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
                   static_cast<std::uint8_t>(value), 255};
}

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') {
      c = static_cast<char>(c - 'A' + 'a');
    }
  }
  return out;
}

struct Tag {
  std::string name;  // lowercase, without '/'
  bool closing = false;
  std::vector<std::pair<std::string, std::string>> attributes;  // names lowercase

  [[nodiscard]] std::optional<std::string> attribute(std::string_view key) const {
    for (const auto& [k, v] : attributes) {
      if (k == key) {
        return v;
      }
    }
    return std::nullopt;
  }
};

std::u32string decodeEntities(std::string_view s);

Tag parseTag(std::string_view body) {
  Tag tag;
  size_t i = 0;
  const auto skipSpace = [&] {
    while (i < body.size() &&
           (body[i] == ' ' || body[i] == '\t' || body[i] == '\n' || body[i] == '\r')) {
      ++i;
    }
  };
  skipSpace();
  if (i < body.size() && body[i] == '/') {
    tag.closing = true;
    ++i;
  }
  const size_t nameStart = i;
  while (i < body.size() && body[i] != ' ' && body[i] != '/' && body[i] != '\t' &&
         body[i] != '\n' && body[i] != '\r') {
    ++i;
  }
  tag.name = lower(body.substr(nameStart, i - nameStart));
  for (;;) {
    skipSpace();
    if (i >= body.size() || body[i] == '/') {
      break;
    }
    const size_t keyStart = i;
    while (i < body.size() && body[i] != '=' && body[i] != ' ' && body[i] != '/') {
      ++i;
    }
    std::string key = lower(body.substr(keyStart, i - keyStart));
    std::string value;
    skipSpace();
    if (i < body.size() && body[i] == '=') {
      ++i;
      skipSpace();
      if (i < body.size() && (body[i] == '"' || body[i] == '\'')) {
        const char quote = body[i++];
        const size_t valueStart = i;
        while (i < body.size() && body[i] != quote) {
          ++i;
        }
        value = std::string(body.substr(valueStart, i - valueStart));
        if (i < body.size()) {
          ++i;
        }
      } else {
        const size_t valueStart = i;
        while (i < body.size() && body[i] != ' ' && body[i] != '/') {
          ++i;
        }
        value = std::string(body.substr(valueStart, i - valueStart));
      }
    }
    if (key.empty()) {
      ++i;  // a stray character: step over it
      continue;
    }
    // Attribute values may hold entities (an address with "&amp;").
    std::string decoded;
    for (const char32_t c : decodeEntities(value)) {
      if (c < 0x80) {
        decoded.push_back(static_cast<char>(c));
      } else if (c < 0x800) {
        decoded.push_back(static_cast<char>(0xC0 | (c >> 6)));
        decoded.push_back(static_cast<char>(0x80 | (c & 0x3F)));
      } else if (c < 0x10000) {
        decoded.push_back(static_cast<char>(0xE0 | (c >> 12)));
        decoded.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        decoded.push_back(static_cast<char>(0x80 | (c & 0x3F)));
      } else {
        decoded.push_back(static_cast<char>(0xF0 | (c >> 18)));
        decoded.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        decoded.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        decoded.push_back(static_cast<char>(0x80 | (c & 0x3F)));
      }
    }
    tag.attributes.emplace_back(std::move(key), std::move(decoded));
  }
  return tag;
}

std::u32string decodeEntities(std::string_view s) {
  std::u32string out;
  size_t i = 0;
  while (i < s.size()) {
    const size_t amp = s.find('&', i);
    const size_t plainEnd = amp == std::string_view::npos ? s.size() : amp;
    out += decodeUtf8(s.substr(i, plainEnd - i));
    if (amp == std::string_view::npos) {
      break;
    }
    const size_t semi = s.find(';', amp);
    if (semi == std::string_view::npos || semi - amp > 10) {
      out.push_back(U'&');
      i = amp + 1;
      continue;
    }
    const std::string_view name = s.substr(amp + 1, semi - amp - 1);
    std::optional<char32_t> c;
    if (name == "amp") {
      c = U'&';
    }
    if (name == "lt") {
      c = U'<';
    }
    if (name == "gt") {
      c = U'>';
    }
    if (name == "quot") {
      c = U'"';
    }
    if (name == "apos") {
      c = U'\'';
    }
    if (name == "nbsp") {
      c = 0xA0;
    }
    if (name.size() > 1 && name[0] == '#') {
      const bool hex = name[1] == 'x' || name[1] == 'X';
      const std::string_view digits = name.substr(hex ? 2 : 1);
      std::uint32_t value = 0;
      const auto [end, ec] =
          std::from_chars(digits.data(), digits.data() + digits.size(), value, hex ? 16 : 10);
      if (ec == std::errc() && end == digits.data() + digits.size() && value <= 0x10FFFF) {
        c = static_cast<char32_t>(value);
      }
    }
    if (!c) {
      out.push_back(U'&');
      i = amp + 1;
      continue;
    }
    out.push_back(*c);
    i = semi + 1;
  }
  return out;
}

std::uint8_t alignOf(const std::string& value, std::uint8_t fallback) {
  const std::string v = lower(value);
  if (v == "left") {
    return 0;
  }
  if (v == "right") {
    return 1;
  }
  if (v == "center") {
    return 2;
  }
  if (v == "justify") {
    return 3;
  }
  return fallback;
}

// The subset the movie uses: <p align>, <font face size color letterSpacing
// kerning>, <a href target>, <br>; other tags are read through.
Text htmlText(std::string_view html, const Style& base, std::uint8_t fieldAlign, bool multiline) {
  Text text;
  text.styles.push_back(base);
  std::vector<size_t> stack{0};  // open styles, innermost last
  text.paragraphs.push_back(Paragraph{fieldAlign, {}, 0});
  bool breakPending = false;  // a closed paragraph: the next content starts a new one

  const auto newParagraph = [&](std::uint8_t align) {
    text.paragraphs.push_back(Paragraph{align, {}, stack.back()});
    breakPending = false;
  };
  const auto pushStyle = [&](Style style) {
    text.styles.push_back(std::move(style));
    stack.push_back(text.styles.size() - 1);
  };
  const auto addChars = [&](const std::u32string& chars) {
    for (const char32_t c : chars) {
      if (isBreak(c)) {
        if (multiline) {
          newParagraph(text.paragraphs.back().align);
        }
        continue;
      }
      if (breakPending) {
        if (multiline) {
          newParagraph(fieldAlign);
        }
        breakPending = false;
      }
      text.paragraphs.back().chars.push_back(Char{c, stack.back()});
    }
  };

  size_t i = 0;
  while (i < html.size()) {
    const size_t open = html.find('<', i);
    addChars(
        decodeEntities(html.substr(i, (open == std::string_view::npos ? html.size() : open) - i)));
    if (open == std::string_view::npos) {
      break;
    }
    const size_t close = html.find('>', open);
    if (close == std::string_view::npos) {
      addChars(decodeEntities(html.substr(open)));  // a lone '<' is text
      break;
    }
    const Tag tag = parseTag(html.substr(open + 1, close - open - 1));
    i = close + 1;
    if (tag.name == "p") {
      if (tag.closing) {
        breakPending = true;
        continue;
      }
      const std::uint8_t align = alignOf(tag.attribute("align").value_or(""), fieldAlign);
      const Paragraph& current = text.paragraphs.back();
      if (breakPending || !current.chars.empty()) {
        if (multiline) {
          newParagraph(align);
        }
        breakPending = false;
      }
      text.paragraphs.back().align = align;
    } else if (tag.name == "br") {
      if (multiline) {
        newParagraph(text.paragraphs.back().align);
      }
    } else if (tag.name == "font" || tag.name == "a") {
      if (tag.closing) {
        if (stack.size() > 1) {
          stack.pop_back();
        }
        continue;
      }
      Style style = text.styles[stack.back()];
      if (tag.name == "a") {
        style.href = tag.attribute("href").value_or("");
        style.target = tag.attribute("target").value_or("");
      } else {
        if (const auto size = tag.attribute("size")) {
          if (const auto value = parseNumber(*size)) {
            const char sign = size->empty() ? ' ' : size->front();
            style.size = sign == '+' || sign == '-' ? style.size + *value : *value;
          }
        }
        if (const auto color = tag.attribute("color")) {
          if (const auto value = parseColor(*color)) {
            style.color = *value;
          }
        }
        if (const auto spacing = tag.attribute("letterspacing")) {
          if (const auto value = parseNumber(*spacing)) {
            style.letterSpacing = *value;
          }
        }
        if (const auto kerning = tag.attribute("kerning")) {
          style.kerning = *kerning != "0";
        }
      }
      pushStyle(std::move(style));
    }
  }
  return text;
}

// ---- Fonts ------------------------------------------------------------------------

class FontMetrics {
 public:
  explicit FontMetrics(const swf::DefineFont3& font) : font_(font) {
    if (font.layout) {
      for (const swf::KerningRecord& k : font.layout->kerning) {
        kerning_.emplace_back(key(k.code1, k.code2), k.adjustment);
      }
      std::sort(kerning_.begin(), kerning_.end());
    }
  }

  [[nodiscard]] std::optional<std::uint32_t> glyph(char32_t c) const {
    const auto it = std::lower_bound(font_.codes.begin(), font_.codes.end(), c);
    if (it == font_.codes.end() || *it != c) {
      return std::nullopt;
    }
    return static_cast<std::uint32_t>(it - font_.codes.begin());
  }
  // In ems.
  [[nodiscard]] double advance(std::uint32_t index) const {
    if (!font_.layout || index >= font_.layout->advances.size()) {
      return 0;
    }
    return font_.layout->advances[index] / kEmUnits;
  }
  [[nodiscard]] double kerning(char32_t first, char32_t second) const {
    if (first > 0xFFFF || second > 0xFFFF) {
      return 0;
    }
    const std::uint32_t k = key(first, second);
    const auto it =
        std::lower_bound(kerning_.begin(), kerning_.end(), std::make_pair(k, std::int16_t{-32768}));
    return it != kerning_.end() && it->first == k ? it->second / kEmUnits : 0;
  }
  [[nodiscard]] double ascent() const { return font_.layout ? font_.layout->ascent / kEmUnits : 0; }
  [[nodiscard]] double descent() const {
    return font_.layout ? font_.layout->descent / kEmUnits : 0;
  }
  [[nodiscard]] const swf::DefineFont3& font() const { return font_; }

 private:
  static std::uint32_t key(char32_t a, char32_t b) {
    return (static_cast<std::uint32_t>(a) << 16) | static_cast<std::uint32_t>(b);
  }
  const swf::DefineFont3& font_;
  std::vector<std::pair<std::uint32_t, std::int16_t>> kerning_;
};

// ---- Lines ----------------------------------------------------------------------

struct Placed {
  char32_t code = 0;
  std::uint32_t glyph = 0;
  size_t style = 0;
  double advance = 0;  // to the next character's pen position, kerning included
  double own = 0;      // without the kerning: the width it takes at a line's end
};

struct Line {
  size_t begin = 0, end = 0;  // into the paragraph's placed characters
  size_t style = 0;           // for the height of an empty line
};

bool isSpace(char32_t c) { return c == U' ' || c == U'\t'; }

// Width of [begin, end) without the spaces at its end.
double lineWidth(const std::vector<Placed>& placed, size_t begin, size_t end) {
  while (end > begin && isSpace(placed[end - 1].code)) {
    --end;
  }
  if (end == begin) {
    return 0;
  }
  double width = placed[end - 1].own;
  for (size_t i = begin; i + 1 < end; ++i) {
    width += placed[i].advance;
  }
  return width;
}

std::vector<Placed> placeParagraph(const Paragraph& paragraph, const Text& text,
                                   const FontMetrics& metrics) {
  std::vector<Placed> placed;
  for (const Char& c : paragraph.chars) {
    const auto glyph = metrics.glyph(c.code);
    if (!glyph) {
      continue;
    }
    const Style& style = text.styles[c.style];
    const double advance = metrics.advance(*glyph) * style.size + style.letterSpacing;
    placed.push_back(Placed{c.code, *glyph, c.style, advance, advance});
  }
  for (size_t i = 0; i + 1 < placed.size(); ++i) {
    const Style& a = text.styles[placed[i].style];
    const Style& b = text.styles[placed[i + 1].style];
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
      if (!isSpace(c.code) && end > start) {
        const double right = x + c.own;
        if (right > available + 1e-9) {
          break;
        }
      }
      x += c.advance;
      ++end;
      if (isSpace(c.code) || c.code == U'-') {
        lastBreak = end;
      }
    }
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

TextDraw makeRun(const swf::DefineFont3* font, const Style& style) {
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
                          const std::string& textUtf8, bool html) {
  const swf::EditTextLayout format = def.layout.value_or(swf::EditTextLayout{});
  Style base;
  base.size = def.fontHeight / 20.0;
  base.color = def.textColor.value_or(swf::Rgba{0, 0, 0, 255});
  const std::uint8_t align = format.align;
  const Text text = html ? htmlText(textUtf8, base, align, def.multiline)
                         : plainText(decodeUtf8(textUtf8), base, align, def.multiline);
  const FontMetrics metrics(font);

  const double left = def.bounds.xMin / 20.0 + kGutter + format.leftMargin / 20.0;
  const double right = def.bounds.xMax / 20.0 - kGutter - format.rightMargin / 20.0;
  const double bottom = def.bounds.yMax / 20.0 - kGutter;
  const double indent = format.indent / 20.0;
  const double leading = format.leading / 20.0;
  double top = def.bounds.yMin / 20.0 + kGutter;

  TextLayout out;
  for (const Paragraph& paragraph : text.paragraphs) {
    const std::vector<Placed> placed = placeParagraph(paragraph, text, metrics);
    const double width = right - left;
    const std::vector<Line> lines =
        breakLines(placed, paragraph.style, def.wordWrap, width - indent, width);
    for (size_t l = 0; l < lines.size(); ++l) {
      if (top >= bottom) {
        return out;  // the rest lies below the field
      }
      const Line& line = lines[l];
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
      if (paragraph.align == 1) {
        x = right - used;
      }
      if (paragraph.align == 2) {
        x = lineLeft + (right - lineLeft - used) / 2;
      }

      // The style of the run being filled and of the link being spanned.
      const Style* runStyle = nullptr;
      const Style* linkStyle = nullptr;
      double linkX = 0;
      const auto endLink = [&](double atX) {
        out.links.push_back(
            TextLink{linkStyle->href, linkStyle->target, linkX, top, atX, top + ascent + descent});
        linkStyle = nullptr;
      };
      for (size_t i = line.begin; i < line.end; ++i) {
        const Placed& c = placed[i];
        const Style& style = text.styles[c.style];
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
        out.runs.back().glyphs.push_back(PlacedGlyph{c.glyph, x, baseline});
        x += c.advance;
      }
      if (linkStyle != nullptr) {
        endLink(x);
      }
      top += ascent + descent + leading;
    }
  }
  return out;
}

TextLayout layoutStaticText(const swf::DefineText& text,
                            const std::function<const swf::DefineFont3*(std::uint16_t)>& fontById) {
  TextLayout out;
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
      run.glyphs.push_back(PlacedGlyph{g.index, originX + x, originY + y});
      x += g.advance / 20.0;
    }
    if (font != nullptr && !run.glyphs.empty()) {
      out.runs.push_back(std::move(run));
    }
  }
  return out;
}

}  // namespace player
