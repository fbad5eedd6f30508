// Standard video: the tuning that its modes share.
#include "platform/decide.h"
#include "platform/scene_node.h"

namespace pq::toravin::zov::k551wqa::q310::video::standardvideo {

static void impl_diff(chromatix_params* params, ModuleFlags& flags) {
  decide(params,
         flags,
         claim<3, 4, 5, 15, 17>,
         claim_range<20, 25>,
         claim<27, 28, 29>,
         claim_range<32, 42>,
         claim<45, 46, 50, 52, 53, 54, 55, 66, 56, 57>,
         claim_range<59, 64>);
}

PQ_CHILDREN(kModes, aperture, colorcheck, dualvideo, professional, remosiac, slowmotion,
            smartcamera, stagger2exp, standard, superslowmotion, thirdparty)
PQ_SCENE_NODE(impl_diff, kModes)

}
