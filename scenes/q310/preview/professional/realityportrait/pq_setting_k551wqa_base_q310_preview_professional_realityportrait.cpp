#include "platform/scene_node.h"

namespace pq::toravin::zov::k551wqa::q310::preview::professional::realityportrait {
PQ_CHILDREN(kRefinements, portrait)
PQ_SCENE_NODE(no_overrides, kRefinements)
}
