#include "generated/tuning_blocks.h"
#include "platform/scene_node.h"

namespace pq::toravin::zov::k551wqa::q310::preview::standard::xothers::sunset {

static void impl_diff(chromatix_params* params, ModuleFlags& flags) {
  decide(params, flags, tuning::module17::kSunset);
}

PQ_SCENE_NODE(impl_diff)

}
