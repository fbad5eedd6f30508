/*
 * Gives q310 a single child, capture, and no overrides.
 */
#include "platform/scene_node.h"

namespace pq::toravin::zov::k551wqa::q310 {
PQ_CHILDREN(kPipelines, capture)
PQ_SCENE_NODE(no_overrides, kPipelines)
}  // namespace pq::toravin::zov::k551wqa::q310
