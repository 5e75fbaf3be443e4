// Frame 300: the title screen over the faded intro. Its button and texts
// are defined with the others; this places them.
#include "assets/movie/ids.h"
#include "assets/movie/movie_parts.h"

namespace movie {

void addTitleScreen(MovieBuilder& movie) {
  using builder::Pose;
  struct Item {
    std::uint16_t depth, id;
    Pose pose;
    const char* name;
  };
  const Item items[] = {
      {54, ids::kTitlePlate, Pose::at(77, 163.3).scaled(0.46355, 0.05377), ""},
      {55, ids::kButtonPlay, Pose::at(160, 366), "empezarjuego"},
      {58, ids::kInstructionsText, Pose::at(4, 13), ""},
      {59, ids::kTitleTextIntro, Pose::at(79, 165.35), ""},
      {60, ids::kCreditsText, Pose::at(92, 423.6), ""},
  };
  for (const Item& item : items) {
    movie.root()
        .place(ids::kTitleFrame, item.depth, item.id, item.pose)
        .named(item.name)
        .removeAt(ids::kGameFrame);
  }
}

}  // namespace movie
