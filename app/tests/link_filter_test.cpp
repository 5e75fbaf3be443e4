#include "app/link_filter.h"

#include <gtest/gtest.h>

#include <string>

namespace app {
namespace {

TEST(LinkFilter, WebAddressesAreOpened) {
  const char* accepted[] = {
      "http://example.com",
      "https://example.com/",
      "HTTPS://Example.COM/Path?q=1&r=2#top",
      "http://www.plindova.example/juegos/vortamelia.html",
      "https://example.com:8443/a",
      "http://127.0.0.1/",
      "http://[::1]:8080/",
      "https://sub-domain.example.org/%C3%A1",
  };
  for (const char* url : accepted) {
    const auto reason = refuseLink(url);
    EXPECT_FALSE(reason) << url << " refused: " << reason.value_or("");
  }
}

TEST(LinkFilter, EverythingElseIsRefused) {
  const std::string longUrl = "http://example.com/" + std::string(3000, 'a');
  const std::string withNul = std::string("http://example.com/\0x", 21);
  const char* refused[] = {
      "",
      "javascript:alert(1)",
      "JavaScript://example.com/%0aalert(1)",
      "file:///etc/passwd",
      "data:text/html,<b>x</b>",
      "ftp://example.com/",
      "mailto:someone@example.com",
      "http:/x",
      "http:example.com",
      "http://",
      "https:///path",
      "http://:80/",
      "http://example.com:0/",
      "http://example.com:99999/",
      "http://example.com:/",
      "http://user:pass@example.com/",
      "http://-example.com/",
      "http://exa_mple.com/",
      "http://example.com/a b",
      " http://example.com/",
      "http://example.com/\"quoted\"",
      "http://example.com/'quoted'",
      "http://example.com/`id`",
      "http://example.com/a\\b",
      "http://example.com/<script>",
      "http://example.com/\nnext",
      "http://example.com/\t",
      "http://exámple.com/",
      "example.com",
      "//example.com",
      "-http://example.com",
  };
  for (const char* url : refused) {
    EXPECT_TRUE(refuseLink(url)) << "accepted: " << url;
  }
  EXPECT_TRUE(refuseLink(longUrl));
  EXPECT_TRUE(refuseLink(withNul));
}

TEST(LinkFilter, TheReasonNamesTheScheme) {
  EXPECT_EQ(refuseLink("javascript:alert(1)").value_or(""),
            "only http and https addresses are opened, not javascript:");
}

}  // namespace
}  // namespace app
