#include "generated/tuning_blocks.h"
#include "platform/scene_node.h"

namespace pq::toravin::zov::k551wqa::q360::capture::macroshot {

static void impl_diff(chromatix_params* params, ModuleFlags& flags) {
  decide(params,
         flags,
         tuning::module0::kMacro,
         tuning::module4::kMacroCapture,
         tuning::module57::kMacroCapture);
}

PQ_SCENE_NODE(impl_diff)

}
