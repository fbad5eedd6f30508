// Still capture: the tuning that its modes share.
#include "platform/decide.h"
#include "platform/scene_node.h"

namespace pq::toravin::zov::k551wqa::q360::capture {

static void impl_diff(chromatix_params* params, ModuleFlags& flags) {
  decide(params,
         flags,
         claim<3, 4, 5, 15, 16, 17, 20, 21, 22, 24, 25, 27, 30, 31, 32, 33>,
         claim_range<35, 42>,
         claim<45, 46, 47, 48, 50, 52, 53, 67, 54, 55, 66, 56>,
         claim_range<59, 64>);
}

PQ_CHILDREN(kModes, aperture, flash, macroshot, panorama, portraitmode, professional, quad,
            stagger2exp, staggerlong, standard, supernight, thirdparty, timelapse)
PQ_SCENE_NODE(impl_diff, kModes)

}
