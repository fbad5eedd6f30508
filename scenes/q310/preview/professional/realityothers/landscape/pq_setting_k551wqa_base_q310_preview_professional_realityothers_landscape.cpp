#include "platform/scene_node.h"
#include "scenes/q310/preview/standard/realityothers/landscape/leaves.h"

namespace pq::toravin::zov::k551wqa::q310::preview::professional::realityothers::landscape {
PQ_SCENE_NODE(no_overrides, standard::realityothers::landscape::kLeaves)
}
