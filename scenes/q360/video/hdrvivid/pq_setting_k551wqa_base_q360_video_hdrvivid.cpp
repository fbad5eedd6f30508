// HDR Vivid video: the tuning that its modes share.
#include "platform/decide.h"
#include "platform/scene_node.h"

namespace pq::toravin::zov::k551wqa::q360::video::hdrvivid {

static void impl_diff(chromatix_params* params, ModuleFlags& flags) {
  decide(params, flags, claim<4, 17, 23, 37, 52, 57, 62>);
}

PQ_CHILDREN(kModes, stagger2exp, standard)
PQ_SCENE_NODE(impl_diff, kModes)

}
