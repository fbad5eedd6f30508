/*
 * Decides no module and continues into the standard capture's categories.
 */
#include "platform/scene_node.h"
#include "scenes/q360/capture/standard/categories.h"

namespace pq::toravin::zov::k551wqa::q360::capture::stagger2exp {
PQ_SCENE_NODE(no_overrides, standard::kCategories)
}
