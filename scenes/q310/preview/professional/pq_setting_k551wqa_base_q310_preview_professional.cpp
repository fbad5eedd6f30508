#include "platform/scene_node.h"

namespace pq::toravin::zov::k551wqa::q310::preview::professional {
PQ_CHILDREN(kCategories, realityothers, realityportrait)
PQ_SCENE_NODE(no_overrides, kCategories)
}
