/*
 * Turns the field's HTML into paragraphs of characters, each tagged with an index into a growing
 * list of styles. Text between tags goes through entity decoding, then addChars; each tag is
 * parsed into a name and lowercase attributes and acts on a stack of open styles, whose bottom is
 * the base style, and on the current paragraph. Paragraph breaks are deferred: </p> only marks one
 * pending, and the next character or <p> opens it.
 */
#include "player/html_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <utility>

#include "player/limits.h"
#include "player/utf8.h"

namespace player {
namespace {

std::optional<double> parseNumber(std::string_view s) {
  // Leading spaces and one '+' are stripped since from_chars takes neither; trailing text is
  // ignored, so "12px" reads as 12.
  while (!s.empty() && s.front() == ' ') {
    s.remove_prefix(1);
  }
  if (!s.empty() && s.front() == '+') {
    s.remove_prefix(1);
  }
  double value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  if (ec != std::errc() || end == s.data() || std::isnan(value)) {
    return std::nullopt;
  }
  return value;
}

std::optional<swf::Rgba> parseColor(std::string_view s) {
  // Exactly six hex digits after an optional '#': "#FF8000" gives 255, 128, 0, always opaque.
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
    // ASCII only; other bytes pass unchanged.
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

  // The first attribute of that name wins.
  [[nodiscard]] std::optional<std::string> attribute(std::string_view key) const {
    for (const auto& [k, v] : attributes) {
      if (k == key) {
        return v;
      }
    }
    return std::nullopt;
  }
};

// Declared ahead because attribute values are decoded in parseTag.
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
  // A leading '/' makes a closing tag, so "/font" has the name font.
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
    // A '/' ends the attributes, so "br/" is read as br.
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
    // An attribute without '=' keeps an empty value.
    if (i < body.size() && body[i] == '=') {
      ++i;
      skipSpace();
      // A quote left open takes the rest of the tag as the value.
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
    std::string decoded = encodeUtf8(decodeEntities(value));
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
    // A '&' with no ';' within the next ten characters is kept as text, and scanning resumes right
    // after it.
    if (semi == std::string_view::npos || semi - amp > 10) {
      out.push_back(U'&');
      i = amp + 1;
      continue;
    }
    const std::string_view name = s.substr(amp + 1, semi - amp - 1);
    std::optional<char32_t> c;
    // Names are matched with case: "&AMP;" stays text.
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
    // "&#66;" and "&#x42;" both give 'B'; digits that don't all parse, or a value past 0x10FFFF,
    // leave c empty.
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
      // An unknown entity becomes a literal '&', and its name and ';' are then read as plain text.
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
  // left, right, center and justify map to 0 to 3; any other value keeps the fallback.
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

}  // namespace

StyledText readHtmlText(std::string_view html, const TextStyle& base, std::uint8_t fieldAlign,
                        bool multiline) {
  StyledText text;
  text.styles.push_back(base);
  // Index 0 is the base style and is never popped.
  std::vector<size_t> stack{0};  // open styles, innermost last
  text.paragraphs.push_back(TextParagraph{fieldAlign, {}, 0});
  bool breakPending = false;  // a closed paragraph: the next content starts a new one

  const auto newParagraph = [&](std::uint8_t align) {
    // Records the innermost open style's index with the new paragraph.
    text.paragraphs.push_back(TextParagraph{align, {}, stack.back()});
    breakPending = false;
  };
  const auto pushStyle = [&](TextStyle style) {
    text.styles.push_back(std::move(style));
    stack.push_back(text.styles.size() - 1);
  };
  const auto addChars = [&](const std::u32string& chars) {
    for (const char32_t c : chars) {
      // A break character opens a paragraph with the current alignment in a multiline field and is
      // dropped in a single-line one, so the text runs on.
      if (isParagraphBreak(c)) {
        if (multiline) {
          newParagraph(text.paragraphs.back().align);
        }
        continue;
      }
      // The paragraph after a closed <p> takes the field's alignment, not the closed one's.
      if (breakPending) {
        if (multiline) {
          newParagraph(fieldAlign);
        }
        breakPending = false;
      }
      text.paragraphs.back().chars.push_back(StyledChar{c, stack.back()});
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
      const TextParagraph& current = text.paragraphs.back();
      // A new paragraph is opened only when the current one has content or one is pending, so a
      // leading <p> reuses the first paragraph instead of leaving an empty one.
      if (breakPending || !current.chars.empty()) {
        if (multiline) {
          newParagraph(align);
        }
        breakPending = false;
      }
      // In a single-line field this overwrites the one paragraph's alignment, so the last <p>
      // decides it.
      text.paragraphs.back().align = align;
    } else if (tag.name == "br") {
      if (multiline) {
        newParagraph(text.paragraphs.back().align);
      }
    } else if (tag.name == "font" || tag.name == "a") {
      if (tag.closing) {
        // A closing tag pops the innermost style whatever its name, never the base.
        if (stack.size() > 1) {
          stack.pop_back();
        }
        continue;
      }
      // The new style starts as a copy of the innermost one, so attributes left unset are
      // inherited.
      TextStyle style = text.styles[stack.back()];
      if (tag.name == "a") {
        style.href = SharedString(tag.attribute("href").value_or(""));
        style.target = SharedString(tag.attribute("target").value_or(""));
      } else {
        if (const auto size = tag.attribute("size")) {
          if (const auto value = parseNumber(*size)) {
            const char sign = size->empty() ? ' ' : size->front();
            // A leading sign makes the size relative: on 12, "+2" gives 14, "-2" gives 10 and "18"
            // gives 18; the sign is read before spaces are stripped.
            const double asked = sign == '+' || sign == '-' ? style.size + *value : *value;
            style.size = std::clamp(asked, 0.0, limits::kTextSize);
          }
        }
        if (const auto color = tag.attribute("color")) {
          // An unreadable colour keeps the inherited one.
          if (const auto value = parseColor(*color)) {
            style.color = *value;
          }
        }
        if (const auto spacing = tag.attribute("letterspacing")) {
          if (const auto value = parseNumber(*spacing)) {
            style.letterSpacing =
                std::clamp(*value, -limits::kLetterSpacing, limits::kLetterSpacing);
          }
        }
        if (const auto kerning = tag.attribute("kerning")) {
          // Any value but "0", even an empty one, turns kerning on.
          style.kerning = *kerning != "0";
        }
      }
      pushStyle(std::move(style));
    }
  }
  return text;
}

}  // namespace player
