/*
 * A leaf that leaves every module to the nodes above.
 */
#include "platform/scene_node.h"

namespace pq::toravin::zov::k551wqa::q360::video::standardvideo::stagger2exp::video4k::ispnn {
PQ_SCENE_NODE(no_overrides)
}
