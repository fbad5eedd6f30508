/*
 * Borrows a list whose qualifier, realityothers, is looked up from portrait's namespace outward.
 */
#include "platform/scene_node.h"
#include "scenes/q310/capture/standard/realityothers/landscape/leaves.h"

namespace pq::toravin::zov::k551wqa::q310::capture::standard::xportrait::portrait {
PQ_SCENE_NODE(no_overrides, realityothers::landscape::kLeaves)
}
