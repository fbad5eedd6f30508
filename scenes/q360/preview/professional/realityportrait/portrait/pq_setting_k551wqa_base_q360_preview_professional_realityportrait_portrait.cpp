/*
 * Decides no module; its single child is yuv.
 */
#include "platform/scene_node.h"

namespace pq::toravin::zov::k551wqa::q360::preview::professional::realityportrait::portrait {
PQ_CHILDREN(kLeaves, yuv)
PQ_SCENE_NODE(no_overrides, kLeaves)
}
