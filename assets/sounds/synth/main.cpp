// jingle_synth 1|2 OUT.wav: renders one of the intro jingles as 16-bit stereo PCM.
#include <cstdio>
#include <exception>
#include <string>

#include "jingles.h"
#include "mixdown.h"

int main(int argc, char** argv) {
  if (argc != 3 || (std::string(argv[1]) != "1" && std::string(argv[1]) != "2")) {
    std::fprintf(stderr, "usage: jingle_synth 1|2 OUT.wav\n");
    return 2;
  }
  try {
    const bool first = std::string(argv[1]) == "1";
    jingle::writeWav(argv[2], first ? jingle::logoSting() : jingle::logoFanfare());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "jingle_synth: %s\n", e.what());
    return 1;
  }
  return 0;
}
