/*
 * Decides whether a link may be opened, returning the reason for refusing it, or nothing when it
 * is accepted. The checks run in order: length, characters, scheme, the "//" before a host, a user
 * name, the port, the host. The first failure is the one reported.
 */
#include "app/link_filter.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>

namespace app {
namespace {

constexpr std::size_t kMaxLinkLength = 2048;

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](char c) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  });
  return out;
}

// A host name (letters, digits, dots and hyphens, not starting with either
// of the last two) or a bracketed IPv6 address.
bool validHost(std::string_view host) {
  // A bracketed host needs at least one character inside, made only of hex digits, colons and
  // dots, so "[::1]" passes. "[]" has size 2, falls through to the name check and fails on '['.
  if (host.size() > 2 && host.front() == '[' && host.back() == ']') {
    return std::all_of(host.begin() + 1, host.end() - 1, [](char c) {
      return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') || c == ':' || c == '.';
    });
  }
  // Only the first character is restricted; a name may end in a dot or a hyphen.
  if (host.empty() || host.front() == '.' || host.front() == '-') {
    return false;
  }
  return std::all_of(host.begin(), host.end(),
                     [](char c) { return isLetter(c) || isDigit(c) || c == '.' || c == '-'; });
}

bool validPort(std::string_view port) {
  unsigned value = 0;
  const auto [ptr, ec] = std::from_chars(port.data(), port.data() + port.size(), value);
  // "0" and "65536" are refused, and so is "+80", since from_chars takes no sign for unsigned
  // values.
  return !port.empty() && ec == std::errc() && ptr == port.data() + port.size() && value >= 1 &&
         value <= 65535;
}

}  // namespace

std::optional<std::string> refuseLink(std::string_view url) {
  if (url.empty()) {
    return "the address is empty";
  }
  if (url.size() > kMaxLinkLength) {
    return "the address is longer than " + std::to_string(kMaxLinkLength) + " characters";
  }
  for (const char c : url) {
    const auto byte = static_cast<unsigned char>(c);
    // Bytes up to 0x20 cover space and control characters; 0x7f and above cover DEL and every
    // non-ASCII byte.
    if (byte <= 0x20 || byte >= 0x7f) {
      return "the address holds a space, a control character or a non-ASCII character";
    }
    if (c == '"' || c == '\'' || c == '`' || c == '\\' || c == '<' || c == '>') {
      return std::string("the address holds the character ") + c;
    }
  }
  const std::size_t colon = url.find(':');
  if (colon == std::string_view::npos) {
    return "the address has no scheme";
  }
  const std::string scheme = lower(url.substr(0, colon));
  if (scheme != "http" && scheme != "https") {
    return "only http and https addresses are opened, not " + scheme + ":";
  }
  const std::string_view rest = url.substr(colon + 1);
  if (!rest.starts_with("//")) {
    return "the address has no host";
  }
  const std::string_view afterSlashes = rest.substr(2);
  const std::string_view authority = afterSlashes.substr(0, afterSlashes.find_first_of("/?#"));
  if (authority.find('@') != std::string_view::npos) {
    return "the address carries a user name";
  }
  std::string_view host = authority;
  const std::size_t portColon = authority.rfind(':');
  // The last colon separates a port only when no ']' follows it. In "[::1]" the colon at 3 has ']'
  // after it, so the host keeps it. In "[::1]:8080" the colon at 5 has none, so the port is 8080
  // and the host is "[::1]".
  if (portColon != std::string_view::npos &&
      authority.find(']', portColon) == std::string_view::npos) {
    if (!validPort(authority.substr(portColon + 1))) {
      return "the address has a bad port";
    }
    host = authority.substr(0, portColon);
  }
  if (host.empty()) {
    return "the address has no host";
  }
  if (!validHost(host)) {
    return "the address has a bad host name";
  }
  return std::nullopt;
}

}  // namespace app
