// HDR Vivid video: the tuning that its modes share.
#include "generated/tuning_blocks.h"
#include "platform/scene_node.h"

namespace pq::toravin::zov::k551wqa::q360::video::hdrvivid {

// A claim, as of 4 or 17, writes nothing but shuts out the nodes above, so that module stays at
// its base. A module that a deeper node has decided is skipped. Module 67 stands between 52 and 57
// because the fixed order puts it ahead of 54.
static void impl_diff(chromatix_params* params, ModuleFlags& flags) {
  decide(params,
         flags,
         tuning::module0::kHdrVideoQ360,
         tuning::module1::kVideoQ360,
         claim<4>,
         tuning::module15::kHdrVideo,
         claim<17>,
         tuning::module19::kVideo,
         claim<23>,
         tuning::module26::kVideo,
         tuning::module27::kHdrVideo,
         tuning::module30::kVideo,
         tuning::module31::kHdrVideo,
         claim<37>,
         tuning::module46::kHdrVideo,
         tuning::module47::kVideo,
         tuning::module51::kVideo,
         claim<52>,
         tuning::module67::kHdrVideo,
         claim<57, 62>,
         tuning::module65::kVideo);
}

PQ_CHILDREN(kModes, stagger2exp, standard)
PQ_SCENE_NODE(impl_diff, kModes)

}
