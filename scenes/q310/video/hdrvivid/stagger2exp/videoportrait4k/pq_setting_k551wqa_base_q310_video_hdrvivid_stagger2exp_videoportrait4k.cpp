#include "platform/scene_node.h"

namespace pq::toravin::zov::k551wqa::q310::video::hdrvivid::stagger2exp::videoportrait4k {
PQ_CHILDREN(kLeaves, ispnn)
PQ_SCENE_NODE(no_overrides, kLeaves)
}
