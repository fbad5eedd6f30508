// Standard video: the tuning that its modes share.
#include "platform/decide.h"
#include "platform/scene_node.h"

namespace pq::toravin::zov::k551wqa::q360::video::standardvideo {

static void impl_diff(chromatix_params* params, ModuleFlags& flags) {
  decide(params,
         flags,
         claim<3, 4, 5, 15, 17, 20, 21, 22, 24, 25, 27, 28, 29>,
         claim_range<32, 42>,
         claim<45, 46, 50, 53, 55, 66, 56, 59, 60, 61, 63, 64>);
}

PQ_CHILDREN(kModes, aperture, colorcheck, dualvideo, macroshot, remosiac, slowmotion, smartcamera,
            stagger2exp, standard, superslowmotion, thirdparty)
PQ_SCENE_NODE(impl_diff, kModes)

}
