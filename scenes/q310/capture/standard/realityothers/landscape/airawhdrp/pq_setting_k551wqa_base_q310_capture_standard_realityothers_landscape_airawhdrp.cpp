#include "generated/tuning_blocks.h"
#include "platform/scene_node.h"

namespace pq::toravin::zov::k551wqa::q310::capture::standard::realityothers::landscape::airawhdrp {

static void impl_diff(chromatix_params* params, ModuleFlags& flags) {
  decide(params, flags, tuning::module4::kHdr, tuning::module57::kHdr, tuning::module65::kHdr);
}

PQ_SCENE_NODE(impl_diff)

}
