// Small helpers shared by the format's tests.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "swf/types.h"

namespace swf::testing {

// "0a ff 03" for failure messages.
inline std::string hex(const Bytes& bytes) {
  std::string out;
  char buffer[4];
  for (const auto b : bytes) {
    std::snprintf(buffer, sizeof buffer, "%02x ", b);
    out += buffer;
  }
  if (!out.empty()) {
    out.pop_back();
  }
  return out;
}

// A stage-sized movie holding `tags` on its one frame.
inline Movie movieWith(std::vector<Tag> tags) {
  Movie m;
  m.header.frameSize = {0, 6400, 0, 9600};
  m.header.frameRate = Fixed8{24 * 256};
  m.header.frameCount = 1;
  m.tags = std::move(tags);
  return m;
}

}  // namespace swf::testing
