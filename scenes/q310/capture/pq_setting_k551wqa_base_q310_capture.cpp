// Still capture: the tuning that its modes share.
#include "generated/tuning_blocks.h"
#include "platform/scene_node.h"

namespace pq::toravin::zov::k551wqa::q310::capture {

static void impl_diff(chromatix_params* params, ModuleFlags& flags) {
  decide(params,
         flags,
         tuning::module0::kPhoto,
         claim<1, 3, 4, 5>,
         tuning::module6::kVariant,
         tuning::module13::kVariant,
         tuning::module14::kVariant,
         claim<15, 16, 17>,
         tuning::module19::kCapture,
         claim<20, 21, 22>,
         tuning::module23::kCapture,
         claim<24, 25>,
         tuning::module26::kPhoto,
         claim<27>,
         tuning::module28::kPhoto,
         tuning::module29::kPhoto,
         claim<30, 31, 32, 33>,
         tuning::module34::kPhoto,
         claim_range<35, 42>,
         claim<45, 46, 47, 48, 50>,
         tuning::module51::kCapture,
         claim<52, 53, 67, 54, 55, 66, 56>,
         tuning::module57::kCapture,
         claim_range<58, 64>,
         tuning::module65::kCapture);
}

PQ_CHILDREN(kModes, aperture, flash, macroshot, panorama, portraitmode, professional, quad,
            stagger2exp, staggerlong, standard, supernight, thirdparty, timelapse)
PQ_SCENE_NODE(impl_diff, kModes)

}
