// Where the game puts things on the game screen (stage pixels), and the five
// lock codes. Objects out of use are parked off the stage, never hidden.
#pragma once

#include <array>

#include "player/display_object.h"

namespace vortamel_fla {

struct Place {
  player::Number x, y;
};

// The key: at rest right of the lock (where the movie places it), and in the
// lock, where the opening test puts it.
inline constexpr Place kKeyAtRest{226, 217};
inline constexpr Place kKeyInLock{93, 201};
// The key in the cutting machine: with no segment selected, then with
// segment 1 (next to the bow) to 5 (the tip) under the cutter.
inline constexpr Place kKeyInCutter{135, 361};
inline constexpr std::array<Place, 5> kKeyUnderCutter{
    {{135, 357}, {149, 357}, {163, 357}, {176, 357}, {195, 357}}};

// LIMAR and the three cutting controls: in the button row while the key is
// shaped, parked above the stage otherwise.
inline constexpr Place kLimarInRow{200, 457};
inline constexpr Place kLimarParked{155, -100};
inline constexpr Place kRecortarShown{200, 457};
inline constexpr Place kRecortarParked{155, -100};
inline constexpr Place kDerShown{200, 433};
inline constexpr Place kDerParked{201, -100};
inline constexpr Place kIzqShown{120, 433};
inline constexpr Place kIzqParked{105, -100};

// The end sign on the stage, and its x once a restart has sent it away.
inline constexpr Place kSignShown{160, 438};
inline constexpr player::Number kSignAwayX = 1000;

// The pins: x of cierre1 to cierre5, and the tip's y for codes 1 to 5.
inline constexpr std::array<player::Number, 5> kPinX{39, 53, 66, 79, 93};
inline constexpr std::array<player::Number, 5> kPinTipY{135, 145, 151, 156, 160};

// The code of each level, clave1 to clave5 (pin by pin, left to right).
inline constexpr int kLevelCount = 5;
inline constexpr std::array<std::array<player::Number, 5>, kLevelCount> kLevelCodes{{
    {5, 5, 5, 5, 5},
    {1, 1, 1, 1, 1},
    {1, 2, 3, 4, 5},
    {5, 4, 3, 2, 1},
    {5, 1, 4, 2, 3},
}};

// Buttons move x first, the key y first, as every handler of the game does.
inline void moveXThenY(player::DisplayObject& object, Place place) {
  object.setX(place.x);
  object.setY(place.y);
}
inline void moveYThenX(player::DisplayObject& object, Place place) {
  object.setY(place.y);
  object.setX(place.x);
}

}  // namespace vortamel_fla
