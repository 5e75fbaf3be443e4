// libFuzzer target for the player: a movie the reader accepts and the
// structure check lets through is loaded with the game's classes bound,
// ticked, tapped and drawn once, and every sound it holds is decoded. Any
// crash, sanitizer report, timeout or memory past the fuzzer's cap is a
// finding.
#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <span>
#include <streambuf>
#include <variant>

#include "player/class_registry.h"
#include "player/movie_structure.h"
#include "player/player.h"
#include "render/renderer.h"
#include "sound/sound_bank.h"
#include "swf/reader.h"
#include "vortamel_fla/register_classes.h"

namespace {

// Reports of undecodable sounds go nowhere.
struct NoOutput : std::streambuf {
  int overflow(int c) override { return c; }
};

struct FuzzHost : player::Host {
  explicit FuzzHost(std::ostream& log) : sounds(log) {}
  void soundStarted(const swf::DefineSound& sound, const std::string& name) override {
    sounds.samples(sound, name);
  }
  void openLink(const std::string&, const std::string&) override {}
  void scriptError(const std::string&) override {}
  // A fault of ours (not the game's script error, not a refused movie) is
  // what the fuzzer is here to find: it stops the run.
  void playerFault(const std::string& message) override {
    std::fprintf(stderr, "fault of the player: %s\n", message.c_str());
    std::abort();
  }
  sound::SoundBank sounds;
};

void drawOnce(const player::DrawList& list) {
  // A small surface: the stage drawn at a fifth of its size, what lies
  // past the corner clipped.
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 64, 96);
  cairo_t* cr = cairo_create(surface);
  // Pictures left out are told nowhere either; pictures of this movie are
  // not kept for the next one.
  render::Renderer().draw(list, cr, 0.2);
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  swf::Movie movie;
  try {
    movie = swf::readMovie(std::span<const std::uint8_t>(data, size));
    player::checkMovieStructure(movie);
  } catch (const swf::ParseError&) {
    return 0;
  } catch (const player::MovieRefused&) {
    return 0;
  }
  NoOutput nowhere;
  std::ostream log(&nowhere);
  FuzzHost host(log);
  for (const swf::Tag& tag : movie.tags) {
    if (const auto* sound = std::get_if<swf::DefineSound>(&tag.body)) {
      host.sounds.samples(*sound, "");
    }
  }
  {
    player::Player player(std::move(movie), static_cast<std::uint32_t>(size),
                          vortamel_fla::gameClasses(), host, 1);
    for (int i = 0; i < 3; ++i) {
      player.tick();
    }
    player.pointerMove(160, 240);
    player.pointerDown(160, 240);
    player.pointerUp(160, 240);
    player.tick();
    drawOnce(player.drawList());
  }
  return 0;
}
