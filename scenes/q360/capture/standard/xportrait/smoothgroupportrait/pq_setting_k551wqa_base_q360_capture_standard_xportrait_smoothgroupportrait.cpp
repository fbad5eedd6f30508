/*
 * Decides no module and continues into the leaves of realityothers' landscape node.
 */
#include "platform/scene_node.h"
#include "scenes/q360/capture/standard/realityothers/landscape/leaves.h"

namespace pq::toravin::zov::k551wqa::q360::capture::standard::xportrait::smoothgroupportrait {
PQ_SCENE_NODE(no_overrides, realityothers::landscape::kLeaves)
}
