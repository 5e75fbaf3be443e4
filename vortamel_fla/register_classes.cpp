#include "vortamel_fla/register_classes.h"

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
  classes.add<MainTimeline>("vortamel_fla.MainTimeline");
  classes.add<S_22>("vortamel_fla.S_22");
  classes.add<S_35>("vortamel_fla.S_35");
  classes.add<S_42>("vortamel_fla.S_42");
  classes.add<S_43>("vortamel_fla.S_43");
  classes.add<S_46>("vortamel_fla.S_46");
  classes.add<S_47>("vortamel_fla.S_47");
  classes.add<S_48>("vortamel_fla.S_48");
  classes.add<S_49>("vortamel_fla.S_49");
  classes.add<S_50>("vortamel_fla.S_50");
  classes.add<S_52>("vortamel_fla.S_52");
  classes.add<S_54>("vortamel_fla.S_54");
}

}  // namespace vortamel_fla
