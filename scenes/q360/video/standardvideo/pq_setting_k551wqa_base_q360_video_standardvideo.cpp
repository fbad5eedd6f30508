// Standard video: the tuning that its modes share.
#include "generated/tuning_blocks.h"
#include "platform/scene_node.h"

namespace pq::toravin::zov::k551wqa::q360::video::standardvideo {

// Modules with a block are written, and the claimed ones are held at their base bytes against the
// nodes above. A range includes both of its ends, so claim_range<32, 42> covers eleven modules.
// The list must keep the fixed order, which is not numeric throughout: 67 stands between 53 and
// 54, and 66 between 55 and 56. A deeper node goes first, so where vivid4k has written module 26
// the block named here is skipped.
static void impl_diff(chromatix_params* params, ModuleFlags& flags) {
  decide(params,
         flags,
         tuning::module0::kStandardVideoQ360,
         tuning::module1::kVideoQ360,
         claim<3, 4, 5>,
         tuning::module13::kStandardVideoQ360,
         claim<15>,
         tuning::module16::kStandardVideo,
         claim<17>,
         tuning::module19::kStandardVideoQ360,
         claim<20, 21, 22>,
         tuning::module23::kStandardVideoQ360,
         claim<24, 25>,
         tuning::module26::kVideo,
         claim<27, 28, 29>,
         tuning::module30::kVideo,
         tuning::module31::kStandardVideo,
         claim_range<32, 42>,
         claim<45, 46>,
         tuning::module47::kVideo,
         tuning::module48::kStandardVideo,
         claim<50>,
         tuning::module51::kStandardVideoQ360,
         tuning::module52::kStandardVideoQ360,
         claim<53>,
         tuning::module67::kStandardVideo,
         tuning::module54::kStandardVideoQ360,
         claim<55, 66, 56>,
         tuning::module57::kStandardVideoQ360,
         claim<59, 60, 61>,
         tuning::module62::kStandardVideoQ360,
         claim<63, 64>,
         tuning::module65::kStandardVideoQ360);
}

PQ_CHILDREN(kModes, aperture, colorcheck, dualvideo, macroshot, remosiac, slowmotion, smartcamera,
            stagger2exp, standard, superslowmotion, thirdparty)
PQ_SCENE_NODE(impl_diff, kModes)

}
