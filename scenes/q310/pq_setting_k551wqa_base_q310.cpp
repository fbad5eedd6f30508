// Variant q310: the tuning of every use case, for the modules that no deeper node decides.
#include "generated/tuning_blocks.h"
#include "platform/scene_node.h"

namespace pq::toravin::zov::k551wqa::q310 {

static void impl_diff(chromatix_params* params, ModuleFlags& flags) {
  decide(params,
         flags,
         claim<0, 1, 3, 4, 5>,
         tuning::module6::kVariant,
         tuning::module13::kVariant,
         tuning::module14::kVariant,
         claim<15, 16, 17>,
         claim_range<19, 42>,
         tuning::module43::kVariant,
         claim<45, 46, 47, 48, 50, 51, 52, 53, 67, 54, 55, 66>,
         claim_range<56, 65>);
}

PQ_CHILDREN(kPipelines, capture, preview, video)
PQ_SCENE_NODE(impl_diff, kPipelines)

}
