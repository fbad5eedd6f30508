#include "generated/tuning_blocks.h"
#include "platform/scene_node.h"

namespace pq::toravin::zov::k551wqa::q310::preview::standard::realityothers::vividgreenplant {

static void impl_diff(chromatix_params* params, ModuleFlags& flags) {
  decide(params, flags, tuning::module3::kVivid, tuning::module17::kVividGreenPlant);
}

PQ_SCENE_NODE(impl_diff)

}
