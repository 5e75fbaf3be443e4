// Movies made to make the player copy, decode or build too much while it
// plays: one long name placed on many objects, one long link inherited by
// many styles, long sounds, and a tree of objects built anew every tick.
// Small ones seed the player's fuzzer; large ones are what
// scripts/measure_crafted_movies.sh plays.
#pragma once

#include <cstddef>

#include "swf/types.h"

namespace crafted {

// A sprite placing a square under a name of `nameBytes` letters, placed
// `copies` times by another sprite, which the main timeline places 40 times
// a frame on `frames` frames.
swf::Movie longNamePlacedOften(std::size_t nameBytes, int copies, int frames);

// A text field (with a font of one glyph, 'a') whose HTML opens a link of
// `linkBytes` letters, then `fontTags` font tags, each around one letter.
swf::Movie longLinkInManyStyles(std::size_t linkBytes, int fontTags);

// `count` sounds of `mp3Frames` silent MP3 frames each (MPEG 2.5 at 8 kHz,
// 72 bytes a frame: 25,000 frames are 30 minutes), all started on frame 1.
swf::Movie longSilentSounds(int count, std::size_t mp3Frames);

// A tree of 2^levels squares placed on frame 1 and again at another depth
// on frame 2 (the first removed): every tick builds the tree anew.
swf::Movie treeBuiltEveryTick(int levels);

}  // namespace crafted
