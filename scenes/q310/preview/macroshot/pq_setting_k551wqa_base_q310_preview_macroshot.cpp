#include "generated/tuning_blocks.h"
#include "platform/scene_node.h"

namespace pq::toravin::zov::k551wqa::q310::preview::macroshot {

static void impl_diff(chromatix_params* params, ModuleFlags& flags) {
  decide(params,
         flags,
         tuning::module0::kMacro,
         tuning::module19::kMacroPreview,
         tuning::module51::kMacroPreview,
         tuning::module52::kMacroPreview,
         tuning::module57::kMacroPreview,
         tuning::module62::kMacroPreview);
}

PQ_SCENE_NODE(impl_diff)

}
