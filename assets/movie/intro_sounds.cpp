// The two jingles of the intro: event sounds started by the root timeline.
#include <filesystem>

#include "assets/builder/error.h"
#include "assets/builder/pictures.h"
#include "assets/builder/sounds.h"
#include "assets/movie/ids.h"
#include "assets/movie/movie_parts.h"

namespace movie {

namespace {

struct Jingle {
  std::uint16_t id;
  const char* name;
  int frame;  // the root frame that starts it
};

constexpr Jingle kJingles[] = {{ids::kIntroSound1, "intro_sound_1", 6},
                               {ids::kIntroSound2, "intro_sound_2", 77}};

}  // namespace

void addIntroSounds(MovieBuilder& movie) {
  for (const Jingle& jingle : kJingles) {
    const std::filesystem::path file = movie.asset(std::string("sounds/") + jingle.name + ".mp3");
    const swf::Bytes mp3 = builder::readFile(file);
    try {
      movie.define(builder::mp3Sound(jingle.id, mp3));
    } catch (const builder::BuildError& e) {
      throw builder::BuildError(file.string() + ": " + e.what());
    }
    movie.exportAs(jingle.id, jingle.name);
    movie.root().startSound(jingle.frame, jingle.id);
  }
}

}  // namespace movie
