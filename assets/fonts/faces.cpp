#include "assets/fonts/faces.h"

namespace fonts {

const char* juraLightPath() { return VORTAMEL_FACE_JURA_LIGHT; }
const char* comicNeueBoldPath() { return VORTAMEL_FACE_COMIC_NEUE_BOLD; }

}  // namespace fonts
