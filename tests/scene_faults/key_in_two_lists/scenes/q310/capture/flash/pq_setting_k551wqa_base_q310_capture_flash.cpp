#include "platform/scene_node.h"
#include "scenes/q310/capture/standard/categories.h"

namespace pq::toravin::zov::k551wqa::q310::capture::flash {
// The second of its own keys and the one that it borrows from standard are the same.
PQ_CHILDREN(kOwn, bounce, xothers)
PQ_SCENE_NODE(no_overrides, kOwn, standard::kCategories)
}  // namespace pq::toravin::zov::k551wqa::q310::capture::flash
