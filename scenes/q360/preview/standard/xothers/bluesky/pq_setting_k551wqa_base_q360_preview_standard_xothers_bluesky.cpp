/*
 * A leaf that writes module 17, which the preview node would otherwise claim at its base.
 */
#include "generated/tuning_blocks.h"
#include "platform/scene_node.h"

namespace pq::toravin::zov::k551wqa::q360::preview::standard::xothers::bluesky {

static void impl_diff(chromatix_params* params, ModuleFlags& flags) {
  decide(params, flags, tuning::module17::kBlueSky);
}

PQ_SCENE_NODE(impl_diff)

}
