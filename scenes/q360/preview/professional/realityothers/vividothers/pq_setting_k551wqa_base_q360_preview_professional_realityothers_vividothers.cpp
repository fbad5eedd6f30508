/*
 * Decides no module and shares the leaves of the standard preview's landscape node.
 */
#include "platform/scene_node.h"
#include "scenes/q360/preview/standard/realityothers/landscape/leaves.h"

namespace pq::toravin::zov::k551wqa::q360::preview::professional::realityothers::vividothers {
PQ_SCENE_NODE(no_overrides, standard::realityothers::landscape::kLeaves)
}
