// movie_builder: writes the game's movie from its source.
//
//   movie_builder --out vortamel.swf --assets DIR --code-digest-file FILE
//                 [--fonts DIR]
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "assets/builder/error.h"
#include "assets/builder/pictures.h"
#include "assets/fonts/faces.h"
#include "assets/movie/ids.h"
#include "assets/movie/movie_parts.h"
#include "swf/writer.h"

namespace {

// Printed to stdout on --help and to stderr after a command-line error.
constexpr std::string_view kUsage =
    "usage: movie_builder --out FILE.swf --assets DIR "
    "(--code-digest HEX40 | --code-digest-file FILE) [--fonts DIR]\n"
    "  --fonts DIR  read Jura-Light.otf and ComicNeue-Bold.otf from DIR\n"
    "               instead of Debian's font folders\n";

struct Options {
  std::filesystem::path out, assets, fonts;  // fonts: empty for Debian's
  std::string digestHex;
};

// Trailing whitespace, such as the newline a digest file ends with, is trimmed first. Leading
// whitespace is not trimmed, so it fails the length or hex check. Each pair of digits makes one
// byte, high digit first: "a3" gives 10 * 16 + 3 = 163.
movie::CodeDigest parseDigest(std::string_view hex) {
  while (!hex.empty() && std::isspace(static_cast<unsigned char>(hex.back()))) {
    hex.remove_suffix(1);
  }
  // 40 hex digits fill the 20 bytes of a CodeDigest exactly.
  if (hex.size() != 40) {
    throw builder::BuildError("the code digest needs 40 hex digits");
  }
  movie::CodeDigest digest{};
  for (std::size_t i = 0; i < digest.size(); ++i) {
    std::uint8_t byte = 0;
    for (char c : hex.substr(i * 2, 2)) {
      int v = 0;
      if (c >= '0' && c <= '9') {
        v = c - '0';
      } else if (c >= 'a' && c <= 'f') {
        v = c - 'a' + 10;
      } else if (c >= 'A' && c <= 'F') {
        v = c - 'A' + 10;
      } else {
        throw builder::BuildError("the code digest holds a non-hex character");
      }
      byte = static_cast<std::uint8_t>(byte * 16 + v);
    }
    digest[i] = byte;
  }
  return digest;
}

// Every argument but --help consumes the next one as its value. A repeated option keeps its last
// value, and --code-digest and --code-digest-file overwrite the same field, so the later one wins.
Options parseArgs(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // --help exits at once, even after other options, and skips the check for required options.
    if (arg == "--help") {
      std::cout << kUsage;
      std::exit(0);
    }
    if (i + 1 >= argc) {
      throw builder::BuildError("missing value after " + std::string(arg));
    }
    const std::string value = argv[++i];
    if (arg == "--out") {
      options.out = value;
    } else if (arg == "--assets") {
      options.assets = value;
    } else if (arg == "--fonts") {
      options.fonts = value;
    } else if (arg == "--code-digest") {
      options.digestHex = value;
    } else if (arg == "--code-digest-file") {
      // The file's raw bytes are kept as text; parseDigest trims and checks them later.
      const swf::Bytes text = builder::readFile(value);
      options.digestHex.assign(text.begin(), text.end());
    } else {
      throw builder::BuildError("unknown option " + std::string(arg));
    }
  }
  // --fonts is the only optional value.
  if (options.out.empty() || options.assets.empty() || options.digestHex.empty()) {
    throw builder::BuildError("--out, --assets and a code digest are all needed");
  }
  return options;
}

// The bytes go to path + ".part", and that file is renamed over path only after the write
// succeeds, so a failed write throws before any earlier output is replaced. The inner block closes
// the stream before the rename.
void writeAtomically(const std::filesystem::path& path, const swf::Bytes& bytes) {
  std::filesystem::path temp = path;
  temp += ".part";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      throw builder::BuildError("cannot write " + temp.string());
    }
  }
  std::filesystem::rename(temp, path);
}

}  // namespace

// Exits with 2 and the usage after a bad command line, with 1 when the second try block throws,
// and with 0 after the movie is written.
int main(int argc, char** argv) {
  Options options;
  try {
    options = parseArgs(argc, argv);
  } catch (const std::exception& e) {
    std::cerr << "movie_builder: " << e.what() << "\n" << kUsage;
    return 2;
  }
  if (!options.fonts.empty()) {
    fonts::readFacesFrom(options.fonts);
  }
  try {
    // A 320 x 480 stage at 24 frames per second, with the root frame count taken from ids.
    builder::MovieBuilder movie(builder::MovieSettings{.version = 11,
                                                       .width = 320,
                                                       .height = 480,
                                                       .frameRate = 24,
                                                       .frameCount = movie::ids::kRootFrames,
                                                       .assetsDir = options.assets});
    movie::addHeader(movie);
    // The digest is parsed here, inside the second try, so a malformed digest exits with 1 and no
    // usage text.
    movie::addCodeAndBindings(movie, parseDigest(options.digestHex));
    movie::addLoading(movie);
    movie::addIntroBackdrop(movie);
    movie::addIntroLetters(movie);
    movie::addIntroArrows(movie);
    movie::addTagline(movie);
    movie::addIntroSounds(movie);
    movie::addCrossfade(movie);
    movie::addTitleScreen(movie);
    movie::addFonts(movie);
    movie::addButtons(movie);
    movie::addTexts(movie);
    movie::addGameScreen(movie);
    // Nothing is written until every part has been added and the movie has been built.
    writeAtomically(options.out, swf::writeMovie(movie.build()));
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "movie_builder: " << e.what() << "\n";
    return 1;
  }
}
