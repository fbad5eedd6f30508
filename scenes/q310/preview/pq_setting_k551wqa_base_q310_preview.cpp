// The preview: the tuning that its modes share.
#include "generated/tuning_blocks.h"
#include "platform/scene_node.h"

namespace pq::toravin::zov::k551wqa::q310::preview {

static void impl_diff(chromatix_params* params, ModuleFlags& flags) {
  decide(params,
         flags,
         tuning::module0::kPhoto,
         claim<1, 3>,
         tuning::module4::kPreview,
         claim<5, 15, 16, 17>,
         tuning::module19::kPreview,
         claim<20, 21, 22>,
         tuning::module23::kPreview,
         claim<24, 25>,
         tuning::module26::kPhoto,
         claim<27>,
         tuning::module28::kPhoto,
         tuning::module29::kPhoto,
         claim<30, 31, 32, 33>,
         tuning::module34::kPhoto,
         claim<35, 36, 37, 38, 39>,
         tuning::module40::kPreview,
         claim<41, 42>,
         tuning::module44::kPreview,
         claim<45, 46, 47, 48, 50>,
         tuning::module51::kPreview,
         tuning::module52::kPreview,
         claim<53, 67, 54, 55>,
         tuning::module66::kPreview,
         claim<56>,
         tuning::module57::kPreview,
         claim<59, 60, 61>,
         tuning::module62::kPreview,
         claim<63, 64>,
         tuning::module65::kPreview);
}

PQ_CHILDREN(kModes, aperture, flash, macroshot, panorama, portraitmode, professional, quad,
            scanmode, stagger2exp, staggerlong, standard, supernight, thirdparty, timelapse)
PQ_SCENE_NODE(impl_diff, kModes)

}
