#include "app/printable.h"

#include <array>
#include <cstdint>

namespace app {
namespace {

constexpr std::array<char, 16> kHex{'0', '1', '2', '3', '4', '5', '6', '7',
                                    '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};

void appendHex(std::string& out, std::string_view prefix, unsigned value, int digits) {
  out += prefix;
  // Writes the most significant digit first: value 0x1b with 2 digits gives shifts 4 then 0 and
  // writes "1b".
  for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) {
    out += kHex[(value >> static_cast<unsigned>(shift)) & 0xfu];
  }
}

// The length of the well-formed UTF-8 sequence at the start of `text` and
// its code point, or 0 when it is not one.
std::size_t utf8Sequence(std::string_view text, char32_t& codePoint) {
  const auto lead = static_cast<unsigned char>(text[0]);
  std::size_t length = 0;
  char32_t least = 0;
  // Lead bytes 0xc0, 0xc1 and those above 0xf4 are refused here, since they could only give
  // overlong or out-of-range code points.
  if (lead >= 0xc2 && lead <= 0xdf) {
    length = 2, codePoint = lead & 0x1fu, least = 0x80;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    length = 3, codePoint = lead & 0x0fu, least = 0x800;
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    length = 4, codePoint = lead & 0x07u, least = 0x10000;
  } else {
    return 0;
  }
  if (text.size() < length) {
    return 0;
  }
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xc0u) != 0x80u) {
      return 0;
    }
    codePoint = (codePoint << 6u) | (next & 0x3fu);
  }
  const bool surrogate = codePoint >= 0xd800 && codePoint <= 0xdfff;
  // Overlong forms fail the least check; for example 0xe0 0x80 0x80 decodes to 0, which is below
  // 0x800.
  return codePoint < least || codePoint > 0x10ffff || surrogate ? 0 : length;
}

// The embeddings, overrides and isolates, which would reorder the rest of
// the line on a terminal that honours them.
bool isBidiControl(char32_t codePoint) {
  return (codePoint >= 0x202a && codePoint <= 0x202e) ||
         (codePoint >= 0x2066 && codePoint <= 0x2069);
}

}  // namespace

std::string printable(std::string_view text, std::size_t most) {
  const bool cut = text.size() > most;
  // The cut counts input bytes, so a UTF-8 sequence split at the limit fails to decode and each of
  // its remaining bytes shows as a \x escape.
  text = text.substr(0, most);
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte >= 0x80) {
      char32_t codePoint = 0;
      const std::size_t length = utf8Sequence(text.substr(i), codePoint);
      if (length == 0) {
        appendHex(out, "\\x", byte, 2);
        ++i;
      } else if (codePoint < 0xa0 || isBidiControl(codePoint)) {
        appendHex(out, "\\u", static_cast<unsigned>(codePoint), 4);
        i += length;
      } else {
        out.append(text.substr(i, length));
        i += length;
      }
      continue;
    }
    switch (byte) {
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\\':
        out += "\\\\";
        break;
      default:
        if (byte < 0x20 || byte == 0x7f) {
          appendHex(out, "\\x", byte, 2);
        } else {
          out += static_cast<char>(byte);
        }
    }
    ++i;
  }
  if (cut) {
    out += "...";
  }
  return out;
}

std::string inQuotes(std::string_view text) { return "'" + printable(text) + "'"; }

}  // namespace app
