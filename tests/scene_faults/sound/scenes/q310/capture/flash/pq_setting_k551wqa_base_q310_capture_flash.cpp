/*
 * Gives flash the children that standard declares, without a list of its own.
 */
#include "platform/scene_node.h"
#include "scenes/q310/capture/standard/categories.h"

namespace pq::toravin::zov::k551wqa::q310::capture::flash {
PQ_SCENE_NODE(no_overrides, standard::kCategories)
}
