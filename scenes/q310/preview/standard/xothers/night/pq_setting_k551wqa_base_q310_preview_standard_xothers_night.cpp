#include "generated/tuning_blocks.h"
#include "platform/scene_node.h"

namespace pq::toravin::zov::k551wqa::q310::preview::standard::xothers::night {

static void impl_diff(chromatix_params* params, ModuleFlags& flags) {
  decide(params, flags, tuning::module17::kNight);
}

PQ_SCENE_NODE(impl_diff)

}
