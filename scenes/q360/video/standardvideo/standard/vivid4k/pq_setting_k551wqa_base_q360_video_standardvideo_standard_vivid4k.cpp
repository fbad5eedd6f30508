/*
 * A leaf that writes module 26, so the standardvideo node's kVideo block for it is skipped.
 */
#include "generated/tuning_blocks.h"
#include "platform/scene_node.h"

namespace pq::toravin::zov::k551wqa::q360::video::standardvideo::standard::vivid4k {

static void impl_diff(chromatix_params* params, ModuleFlags& flags) {
  decide(params, flags, tuning::module26::kVividVideo);
}

PQ_SCENE_NODE(impl_diff)

}
