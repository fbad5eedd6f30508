/*
 * Decides no module and leads on only to realityothers.
 */
#include "platform/scene_node.h"

namespace pq::toravin::zov::k551wqa::q360::capture::professional {
PQ_CHILDREN(kCategories, realityothers)
PQ_SCENE_NODE(no_overrides, kCategories)
}
