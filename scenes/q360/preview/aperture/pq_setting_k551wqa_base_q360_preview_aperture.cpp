/*
 * Decides no module and continues into the standard preview's categories.
 */
#include "platform/scene_node.h"
#include "scenes/q360/preview/standard/categories.h"

namespace pq::toravin::zov::k551wqa::q360::preview::aperture {
PQ_SCENE_NODE(no_overrides, standard::kCategories)
}
