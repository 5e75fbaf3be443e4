// The two jingles of the intro: event sounds started by the root timeline.
#include <filesystem>

#include "assets/builder/pictures.h"
#include "assets/builder/sounds.h"
#include "assets/movie/ids.h"
#include "assets/movie/movie_parts.h"

namespace movie {

namespace {

struct Jingle {
  std::uint16_t id;
  const char* name;
  int frame;           // the root frame that starts it
  int fallbackFrames;  // silent MP3 frames while the recording is missing
};

constexpr Jingle kJingles[] = {{ids::kIntroSound1, "intro_sound_1", 6, 125},
                               {ids::kIntroSound2, "intro_sound_2", 77, 224}};

}  // namespace

void addIntroSounds(MovieBuilder& movie) {
  for (const Jingle& jingle : kJingles) {
    const std::filesystem::path file = movie.asset(std::string("sounds/") + jingle.name + ".mp3");
    const swf::Bytes mp3 = std::filesystem::exists(file)
                               ? builder::readFile(file)
                               : builder::silentMp3(jingle.fallbackFrames);
    movie.define(builder::mp3Sound(jingle.id, mp3));
    movie.exportAs(jingle.id, jingle.name);
    movie.root().startSound(jingle.frame, jingle.id);
  }
}

}  // namespace movie
