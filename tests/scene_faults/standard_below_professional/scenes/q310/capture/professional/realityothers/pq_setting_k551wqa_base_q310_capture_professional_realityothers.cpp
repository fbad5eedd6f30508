/*
 * Gives professional's realityothers one child, landscape, through a list of its own.
 */
#include "platform/scene_node.h"

namespace pq::toravin::zov::k551wqa::q310::capture::professional::realityothers {
PQ_CHILDREN(kRefinements, landscape)
PQ_SCENE_NODE(no_overrides, kRefinements)
}  // namespace pq::toravin::zov::k551wqa::q310::capture::professional::realityothers
