// The code tag and the three binding tables that tie characters to the
// game's classes. Each table closes its frame, in which its sprites are
// first placed.
#include <algorithm>

#include "assets/movie/ids.h"
#include "assets/movie/movie_parts.h"
#include "vortamel_fla/class_names.h"

namespace movie {

namespace {

namespace class_names = vortamel_fla::class_names;

swf::Tag bindings(std::initializer_list<swf::SymbolClass::Entry> entries) {
  return swf::Tag{swf::SymbolClass{std::vector<swf::SymbolClass::Entry>(entries)}};
}

}  // namespace

void addCodeAndBindings(MovieBuilder& movie, const CodeDigest& digest) {
  // The classes are built into the game; the tag carries only a reference
  // to that build: four zero bytes and the digest. Flag 1: lazy start.
  swf::DoAbc code;
  code.flags = 1;
  code.data.assign(4 + digest.size(), 0);
  std::copy(digest.begin(), digest.end(), code.data.begin() + 4);
  builder::Timeline& root = movie.root();
  root.addTag(1, swf::Tag{code});
  root.addTag(1, bindings({{0, class_names::kMainTimeline}}));
  root.addTag(138, bindings({{ids::kTagline, class_names::kS22}}));
  root.addTag(ids::kGameFrame, bindings({{ids::kEndSign, class_names::kS54},
                                         {ids::kLid, class_names::kS52},
                                         {ids::kKey, class_names::kS42},
                                         {ids::kSegment1, class_names::kS50},
                                         {ids::kSegment2, class_names::kS49},
                                         {ids::kSegment3, class_names::kS48},
                                         {ids::kSegment4, class_names::kS47},
                                         {ids::kSegment5, class_names::kS46},
                                         {ids::kBow, class_names::kS43},
                                         {ids::kCuttingMachine, class_names::kS35}}));
}

}  // namespace movie
