/*
 * A leaf that leaves every module to the nodes above.
 */
#include "platform/scene_node.h"

namespace pq::toravin::zov::k551wqa::q360::video::hdrvivid::stagger2exp::smooth4k {
PQ_SCENE_NODE(no_overrides)
}
