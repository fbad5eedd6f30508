/*
 * Decides no module; its single child is ispnn.
 */
#include "platform/scene_node.h"

namespace pq::toravin::zov::k551wqa::q360::video::standardvideo::standard::video4k {
PQ_CHILDREN(kLeaves, ispnn)
PQ_SCENE_NODE(no_overrides, kLeaves)
}
