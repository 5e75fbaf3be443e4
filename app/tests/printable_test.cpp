#include "app/printable.h"

#include <gtest/gtest.h>

#include <string>

namespace app {
namespace {

using namespace std::string_literals;

TEST(Printable, ControlCharactersAreShownEscaped) {
  const struct {
    std::string text;
    std::string shown;
  } cases[] = {
      {"tick 3", "tick 3"},
      {"", ""},
      {"\x1b[2Jclear", R"(\x1b[2Jclear)"},
      {"a\0b"s, R"(a\x00b)"},
      {"tab\there\r\n", R"(tab\there\r\n)"},
      {"back\\slash", R"(back\\slash)"},
      {"del\x7f", R"(del\x7f)"},
      {"vortamelía", "vortamelía"},
      {"\xc2\x9b"
       "31m",
       R"(\u009b31m)"},  // a C1 control (CSI) in UTF-8
      {"\xff\xfe", R"(\xff\xfe)"},
      {"\xc3", R"(\xc3)"},                  // cut short
      {"\xe0\x80\x80", R"(\xe0\x80\x80)"},  // overlong
      {"\xed\xa0\x80", R"(\xed\xa0\x80)"},  // a surrogate
      {"€ \xf0\x9f\x94\x91", "€ \xf0\x9f\x94\x91"},
      // The bidirectional embeddings and overrides (U+202A ... U+202E) and
      // isolates (U+2066 ... U+2069); their neighbours stay as they are.
      {"a\xe2\x80\xaa", R"(a\u202a)"},
      {"\xe2\x80\xaegnp.exe", R"(\u202egnp.exe)"},
      {"\xe2\x81\xa6x\xe2\x81\xa9", R"(\u2066x\u2069)"},
      {"\xe2\x80\xa9\xe2\x80\xaf\xe2\x81\xa5\xe2\x81\xaa",
       "\xe2\x80\xa9\xe2\x80\xaf\xe2\x81\xa5\xe2\x81\xaa"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(printable(c.text), c.shown) << c.shown;
  }
}

TEST(Printable, QuotedIsPrintableBetweenQuotes) {
  EXPECT_EQ(inQuotes("out\x1b[2J.png"), R"('out\x1b[2J.png')");
  EXPECT_EQ(inQuotes(""), "''");
}

TEST(Printable, LongTextIsCutAndMarked) {
  // The limit counts input characters, not output: four escape characters cut at 2 give two whole
  // escapes, eight characters, before the mark. Text exactly at the limit stays whole, and 300
  // characters fall to the default of 200.
  EXPECT_EQ(printable(std::string(300, 'a')), std::string(200, 'a') + "...");
  EXPECT_EQ(printable("abcdef", 3), "abc...");
  EXPECT_EQ(printable("abc", 3), "abc");
  EXPECT_EQ(printable("\x1b\x1b\x1b\x1b", 2), R"(\x1b\x1b...)");
}

}  // namespace
}  // namespace app
