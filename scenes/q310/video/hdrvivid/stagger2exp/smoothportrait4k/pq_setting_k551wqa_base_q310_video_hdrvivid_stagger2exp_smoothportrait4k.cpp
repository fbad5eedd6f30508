#include "platform/scene_node.h"

namespace pq::toravin::zov::k551wqa::q310::video::hdrvivid::stagger2exp::smoothportrait4k {
PQ_SCENE_NODE(no_overrides)
}
