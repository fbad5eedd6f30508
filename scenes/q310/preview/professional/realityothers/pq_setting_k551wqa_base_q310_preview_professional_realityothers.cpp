#include "platform/scene_node.h"

namespace pq::toravin::zov::k551wqa::q310::preview::professional::realityothers {
PQ_CHILDREN(kRefinements, landscape, smoothothers, vividothers)
PQ_SCENE_NODE(no_overrides, kRefinements)
}
