// The preview for other applications.
#include "generated/tuning_blocks.h"
#include "platform/scene_node.h"

namespace pq::toravin::zov::k551wqa::q360::preview::thirdparty {

// Writes six modules. None of them is on the preview node's list, so the two nodes add up: that
// node still decides all of its own modules afterwards.
static void impl_diff(chromatix_params* params, ModuleFlags& flags) {
  decide(params,
         flags,
         tuning::module0::kThirdParty,
         tuning::module19::kMacroPreview,
         tuning::module51::kMacroPreview,
         tuning::module52::kMacroPreview,
         tuning::module57::kThirdPartyPreview,
         tuning::module62::kThirdPartyPreview);
}

PQ_SCENE_NODE(impl_diff)

}
