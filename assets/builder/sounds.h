// Event sounds for the movie: MP3 data as DefineSound stores it.
#pragma once

#include <cstdint>

#include "swf/types.h"

namespace builder {

// What the MP3 frames of a file say about it.
struct Mp3Summary {
  int frames = 0;      // MPEG audio frames, an information frame included
  int sampleRate = 0;  // Hz
  bool stereo = false;
  std::uint32_t samples = 0;  // per channel, 1,152 a frame
};

// Walks the frame headers; an ID3 tag at the start or end is skipped.
// Throws BuildError on anything that is not MPEG-1 Layer III.
Mp3Summary summarizeMp3(const swf::Bytes& mp3);

// DefineSound of an MP3 file: format 2, its rate and channels, the samples
// of all its frames, and SeekSamples 0 before the frames.
swf::DefineSound mp3Sound(std::uint16_t id, const swf::Bytes& mp3);

}  // namespace builder
