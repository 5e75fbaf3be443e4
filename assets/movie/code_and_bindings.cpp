// The code tag and the three binding tables that tie characters to the
// game's classes. Each table closes its frame, in which its sprites are
// first placed.
#include <algorithm>

#include "assets/movie/ids.h"
#include "assets/movie/movie_parts.h"

namespace movie {

namespace {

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
  root.addTag(1, bindings({{0, "vortamel_fla.MainTimeline"}}));
  root.addTag(138, bindings({{ids::kTagline, "vortamel_fla.S_22"}}));
  root.addTag(ids::kGameFrame, bindings({{ids::kEndSign, "vortamel_fla.S_54"},
                                         {ids::kLid, "vortamel_fla.S_52"},
                                         {ids::kKey, "vortamel_fla.S_42"},
                                         {ids::kSegment1, "vortamel_fla.S_50"},
                                         {ids::kSegment2, "vortamel_fla.S_49"},
                                         {ids::kSegment3, "vortamel_fla.S_48"},
                                         {ids::kSegment4, "vortamel_fla.S_47"},
                                         {ids::kSegment5, "vortamel_fla.S_46"},
                                         {ids::kBow, "vortamel_fla.S_43"},
                                         {ids::kCuttingMachine, "vortamel_fla.S_35"}}));
}

}  // namespace movie
