#include "platform/scene_node.h"

// Borrows standard's list, which only the files before it include.
namespace pq::toravin::zov::k551wqa::q310::capture::supernight {
PQ_SCENE_NODE(no_overrides, standard::kCategories)
}  // namespace pq::toravin::zov::k551wqa::q310::capture::supernight
