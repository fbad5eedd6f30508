#include "platform/scene_node.h"
#include "scenes/q310/preview/standard/categories.h"

namespace pq::toravin::zov::k551wqa::q310::preview::standard {
PQ_SCENE_NODE(no_overrides, kCategories)
}
