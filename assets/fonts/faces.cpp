#include "assets/fonts/faces.h"

namespace fonts {
namespace {

// Empty: Debian's paths, as found when the build was configured.
std::filesystem::path& facesDir() {
  static std::filesystem::path dir;
  return dir;
}

std::string facePath(const std::filesystem::path& debianPath) {
  if (facesDir().empty()) {
    return debianPath.string();
  }
  return (facesDir() / debianPath.filename()).string();
}

}  // namespace

void readFacesFrom(const std::filesystem::path& dir) { facesDir() = dir; }

std::string juraLightPath() { return facePath(VORTAMEL_FACE_JURA_LIGHT); }
std::string comicNeueBoldPath() { return facePath(VORTAMEL_FACE_COMIC_NEUE_BOLD); }

}  // namespace fonts
