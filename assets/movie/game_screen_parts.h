// The game screen's objects, one function a group, and the ids of the characters that
// only the game screen uses. game_screen.cpp calls them and places everything on root
// frame 301.
#pragma once

#include <cstdint>
#include <vector>

#include "assets/art/lock_drawing_layout.h"
#include "assets/builder/movie_builder.h"
#include "assets/builder/shape_builder.h"
#include "swf/types.h"

namespace movie::game_screen {

using builder::MovieBuilder;

// Characters of the game screen that no other piece names.
inline constexpr std::uint16_t kMachinePicture = 102;  // cutter_machine
inline constexpr std::uint16_t kCutterBar = 103;       // cutter_bar
inline constexpr std::uint16_t kLockWall = 110;        // the lock's grey back
inline constexpr std::uint16_t kLockPicture = 111;     // pieces of the lock drawing
inline constexpr std::uint16_t kLockShade = 112;       // the keyway's shade
inline constexpr std::uint16_t kLock = 113;            // lock_assembly
inline constexpr std::uint16_t kPinShape = 114;
inline constexpr std::uint16_t kPin = 115;  // lock_pin
inline constexpr std::uint16_t kKeyNeck = 116;
inline constexpr std::uint16_t kBowBrass = 117;
inline constexpr std::uint16_t kBowGreenShape = 118, kBowGreen = 119;
inline constexpr std::uint16_t kBowRedShape = 120, kBowRed = 121;
inline constexpr std::uint16_t kLidPlateShape = 155, kLidPlate = 156;
inline constexpr std::uint16_t kSignPanel = 157;
inline constexpr std::uint16_t kSideCurtain = 158;

// A segment's picture of cut level `level` (1 to 5) takes one of the five ids just
// below the segment's own clip.
constexpr std::uint16_t segmentShapeId(std::uint16_t segment, int level) {
  return static_cast<std::uint16_t>(segment - 6 + level);
}

// Colours the silhouettes of the bow show after a try.
inline constexpr swf::Rgba kBowGreenColor{0x99, 0xcc, 0x00, 255};
inline constexpr swf::Rgba kBowRedColor{0x99, 0x00, 0x00, 255};

// A fill with picture `bitmap` whose pixel (u, v) lands on the shape's point
// (u - u0, v - v0): one picture pixel to one unit of the shape.
swf::FillStyle pictureFill(std::uint16_t bitmap, double u0, double v0, double stretchX = 1);

// Traces a closed outline with rounded corners, shifted by (dx, dy).
builder::ShapeBuilder& traceOutline(builder::ShapeBuilder& shape,
                                    const std::vector<lock_drawing::RoundedCorner>& corners,
                                    double dx = 0, double dy = 0);

void addLockDrawing(MovieBuilder& movie);  // picture 109
void addLock(MovieBuilder& movie);         // lock_assembly and lock_pin
void addKey(MovieBuilder& movie);          // the key, its neck, bow and segments
void addMachine(MovieBuilder& movie);      // the cutting machine and its bar
void addLid(MovieBuilder& movie);          // the lid and its plate
void addEndSign(MovieBuilder& movie);      // the end sign, its panel and messages

}  // namespace movie::game_screen
