// How much one movie may ask of the player, in one place (what its file may
// ask of the reader is in swf/limits.h). Each limit is far beyond what real
// movies need (our own movie uses a small fraction of every one) and keeps a
// crafted movie within seconds and a few hundred megabytes.
//
// A movie that breaks a limit in its structure (a sprite that holds itself
// through others, a shape of too many records, sprites nested too deep) is
// refused when it is loaded; a limit met while playing is reported once, the
// part past it is left out and the movie goes on.
#pragma once

#include <cstddef>
#include <cstdint>

#include "swf/limits.h"

namespace player::limits {

// Display objects the timelines keep alive at once (instances of sprites,
// shapes, texts and buttons, with their state pictures).
inline constexpr std::size_t kDisplayObjects = 50'000;

// Sprites and buttons held inside one another, the main timeline being 1.
inline constexpr std::size_t kNestingDepth = 100;

// Records of one shape or glyph (edges and style changes alike): the
// reader's limit, checked again for movies made in memory.
inline constexpr std::size_t kShapeRecords = swf::limits::kShapeRecords;

// One decoded picture: pixels in all and on its longer side.
inline constexpr std::uint64_t kPicturePixels = std::uint64_t{1} << 24;  // 4096 x 4096
inline constexpr std::uint64_t kPictureSide = 8192;

// Decoded pictures held at once, in bytes (4 a pixel).
inline constexpr std::size_t kDecodedBytes = std::size_t{256} << 20;

// Text: the em size of a run, in pixels, and the room added between
// letters, either way. The HTML of a field may ask for any number (even
// "inf"); one past these is read as the bound, one that is no number is
// not read, as any attribute the reader cannot use. Our own movie's text
// is at most a few dozen pixels.
inline constexpr double kTextSize = 10'000;
inline constexpr double kLetterSpacing = 10'000;
// Text one field or static text lays out: bytes of a field's text (UTF-8,
// its HTML markup included) and glyphs of a static text. What lies past it
// is left out; our own movie's longest text is a few hundred bytes.
inline constexpr std::size_t kLaidOutText = std::size_t{64} << 10;

// Drawing: what one picture and one frame may cost. What a frame draws past
// them is left out of it (render/frame_budget.h).
// Scans of one progressive JPEG, each a pass over the whole picture (an
// ordinary progressive picture has about ten).
inline constexpr std::size_t kPictureScans = 100;
// Edges one frame draws, every placement of a shape and every glyph of a
// run counted anew.
inline constexpr std::size_t kFrameEdges = 500'000;
// Lines one frame draws, as the pen's square at each segment, in square
// stage pixels (a 3 px line of 10,000 segments takes 90,000).
inline constexpr double kFrameLineArea = 1e8;
// Masks inside masks, each a layer of the frame's size held while drawing.
inline constexpr std::size_t kMaskDepth = 16;

// SWF versions the reader knows. Every version is stored the same way, so a
// movie outside this range is read and played; it is reported, since such a
// movie was not made for a player like this one.
inline constexpr int kFirstVersion = 1;
inline constexpr int kLastVersion = 50;

// Display objects the timelines may make in one tick (between one tick and
// the next, pointer events included). Alive objects are bounded above; this
// bounds the work of a movie that builds and removes many every tick.
inline constexpr std::size_t kObjectsMadePerTick = 10'000;

}  // namespace player::limits
