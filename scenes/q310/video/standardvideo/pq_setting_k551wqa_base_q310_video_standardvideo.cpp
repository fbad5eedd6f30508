// Standard video: the tuning that its modes share.
#include "generated/tuning_blocks.h"
#include "platform/scene_node.h"

namespace pq::toravin::zov::k551wqa::q310::video::standardvideo {

static void impl_diff(chromatix_params* params, ModuleFlags& flags) {
  decide(params,
         flags,
         tuning::module0::kVideo,
         tuning::module1::kVideo,
         claim<3, 4, 5, 15>,
         tuning::module16::kStandardVideo,
         claim<17>,
         tuning::module19::kVideo,
         claim_range<20, 25>,
         tuning::module26::kVideo,
         claim<27, 28, 29>,
         tuning::module30::kVideo,
         tuning::module31::kStandardVideo,
         claim_range<32, 42>,
         claim<45, 46>,
         tuning::module47::kVideo,
         tuning::module48::kStandardVideo,
         claim<50>,
         tuning::module51::kVideo,
         claim<52, 53>,
         tuning::module67::kStandardVideo,
         claim<54, 55, 66, 56, 57>,
         claim_range<59, 64>,
         tuning::module65::kVideo);
}

PQ_CHILDREN(kModes, aperture, colorcheck, dualvideo, professional, remosiac, slowmotion,
            smartcamera, stagger2exp, standard, superslowmotion, thirdparty)
PQ_SCENE_NODE(impl_diff, kModes)

}
