// What the pieces of the intro share: its frames, the cross-fade that every
// intro object takes part in, and the pictures read from assets/art.
#pragma once

#include <cstdint>
#include <string>

#include "assets/builder/movie_builder.h"
#include "assets/builder/pictures.h"

namespace movie::intro {

inline constexpr int kFirstFrame = 2;    // the intro starts when loading is done
inline constexpr int kZoomStart = 100;   // the logotype starts to grow
inline constexpr int kZoomEnd = 138;     // ... and stands at its full size
inline constexpr double kZoom = 1.2857;  // the logotype's growth

// From the cross-fade's first frame the object fades out, stands unseen on
// the title screen and is removed with it.
void fadeOut(builder::Placed& object);

// A committed picture under assets/art (`name`.jpg, with `name`_alpha.png
// when `withAlpha`) of `width` x `height` pixels. Throws BuildError naming
// the file that is missing, unreadable or of another size.
builder::Picture artPicture(const builder::MovieBuilder& movie, std::uint16_t id,
                            const std::string& name, bool withAlpha, int width, int height);

}  // namespace movie::intro
