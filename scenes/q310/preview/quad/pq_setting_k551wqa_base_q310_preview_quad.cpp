#include "platform/scene_node.h"
#include "scenes/q310/preview/standard/categories.h"

namespace pq::toravin::zov::k551wqa::q310::preview::quad {
PQ_SCENE_NODE(no_overrides, standard::kCategories)
}
