#include "platform/scene_node.h"
#include "scenes/q310/capture/standard/categories.h"

namespace pq::toravin::zov::k551wqa::q310::capture::flash {
// Its own xothers and the one that it borrows from standard share a key.
PQ_CHILDREN(kOwn, xothers)
PQ_SCENE_NODE(no_overrides, kOwn, standard::kCategories)
}  // namespace pq::toravin::zov::k551wqa::q310::capture::flash
