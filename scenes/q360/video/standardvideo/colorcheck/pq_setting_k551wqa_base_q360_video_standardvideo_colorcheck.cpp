/*
 * A leaf that leaves every module to the nodes above.
 */
#include "platform/scene_node.h"

namespace pq::toravin::zov::k551wqa::q360::video::standardvideo::colorcheck {
PQ_SCENE_NODE(no_overrides)
}
