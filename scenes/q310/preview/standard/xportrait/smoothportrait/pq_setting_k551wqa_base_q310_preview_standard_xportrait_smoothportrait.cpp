#include "generated/tuning_blocks.h"
#include "platform/scene_node.h"

namespace pq::toravin::zov::k551wqa::q310::preview::standard::xportrait::smoothportrait {

static void impl_diff(chromatix_params* params, ModuleFlags& flags) {
  decide(params, flags, tuning::module3::kSmooth, tuning::module17::kSmoothPortrait);
}

PQ_SCENE_NODE(impl_diff)

}
