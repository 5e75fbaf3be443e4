/*
 * Serves the watch lists as statics built once on first use, and reads the level order from the
 * root clip only when it is the main timeline with a shuffle array set.
 */
#include "vortamel_fla/watch.h"

#include "vortamel_fla/main_timeline.h"

namespace vortamel_fla {

const std::vector<std::string>& watchedFields() {
  static const std::vector<std::string> fields{
      "abiertos", "intentos", "usadas", "filas",    "clave1",          "clave2",
      "clave3",   "clave4",   "clave5", "posicion", "controlapertura", "boxName"};
  return fields;
}

const std::vector<std::string>& watchedParts() {
  static const std::vector<std::string> parts{"llave"};
  return parts;
}

std::optional<std::vector<int>> levelOrder(const player::MovieClip& root) {
  const auto* main = dynamic_cast<const MainTimeline*>(&root);
  // Both a root of another clip type and an unset shuffle array yield nullopt rather than an empty
  // list.
  if (main == nullptr || !main->shuffleArr) {
    return std::nullopt;
  }
  std::vector<int> ids;
  for (const LevelEntry& entry : *main->shuffleArr) {
    // Order follows the shuffle array; each id is cast to int.
    ids.push_back(static_cast<int>(entry.id));
  }
  return ids;
}

}  // namespace vortamel_fla
