#include "generated/tuning_blocks.h"
#include "platform/scene_node.h"

namespace pq::toravin::zov::k551wqa::q310::video::hdrvivid::stagger2exp {

static void impl_diff(chromatix_params* params, ModuleFlags& flags) {
  decide(params,
         flags,
         tuning::module0::kStaggeredVideo,
         tuning::module31::kHdrVideo,
         tuning::module46::kHdrVideo);
}

PQ_CHILDREN(kRefinements, portrait, smooth4k, smoothothers, smoothportrait, smoothportrait4k,
            tripod, tripodportrait, video4k, videoportrait4k, vivid4k, vividothers, vividportrait,
            vividportrait4k)
PQ_SCENE_NODE(impl_diff, kRefinements)

}
