/*
 * Fills a class registry with the twelve timeline classes, each under its name from class_names,
 * and keeps one registry, built on first use, for every game a run starts to share.
 */
#include "vortamel_fla/register_classes.h"

#include "vortamel_fla/class_names.h"
#include "vortamel_fla/main_timeline.h"
#include "vortamel_fla/s_22.h"
#include "vortamel_fla/s_35.h"
#include "vortamel_fla/s_42.h"
#include "vortamel_fla/s_43.h"
#include "vortamel_fla/s_46.h"
#include "vortamel_fla/s_47.h"
#include "vortamel_fla/s_48.h"
#include "vortamel_fla/s_49.h"
#include "vortamel_fla/s_50.h"
#include "vortamel_fla/s_52.h"
#include "vortamel_fla/s_54.h"

namespace vortamel_fla {

void registerClasses(player::ClassRegistry& classes) {
  classes.add<MainTimeline>(class_names::kMainTimeline);
  classes.add<S_22>(class_names::kS22);
  classes.add<S_35>(class_names::kS35);
  classes.add<S_42>(class_names::kS42);
  classes.add<S_43>(class_names::kS43);
  classes.add<S_46>(class_names::kS46);
  classes.add<S_47>(class_names::kS47);
  classes.add<S_48>(class_names::kS48);
  classes.add<S_49>(class_names::kS49);
  classes.add<S_50>(class_names::kS50);
  classes.add<S_52>(class_names::kS52);
  classes.add<S_54>(class_names::kS54);
}

const player::ClassRegistry& gameClasses() {
  // The lambda runs on the first call only, and later calls return the same registry, so a run
  // that plays many games registers the classes once rather than per game.
  static const player::ClassRegistry classes = [] {
    player::ClassRegistry c;
    registerClasses(c);
    return c;
  }();
  return classes;
}

}  // namespace vortamel_fla
