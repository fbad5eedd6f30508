/*
 * A leaf that writes modules 3 and 17, so the preview node's claims on both have no effect here.
 */
#include "generated/tuning_blocks.h"
#include "platform/scene_node.h"

namespace pq::toravin::zov::k551wqa::q360::preview::standard::xothers::smoothsupernight {

static void impl_diff(chromatix_params* params, ModuleFlags& flags) {
  decide(params, flags, tuning::module3::kSmooth, tuning::module17::kSmoothSuperNight);
}

PQ_SCENE_NODE(impl_diff)

}
