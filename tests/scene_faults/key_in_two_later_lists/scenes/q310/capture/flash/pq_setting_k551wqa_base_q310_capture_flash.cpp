#include "platform/scene_node.h"
#include "scenes/q310/capture/standard/categories.h"

namespace pq::toravin::zov::k551wqa::q310::capture::flash {
// The first list shares no key with the others; the second and the third share one.
PQ_CHILDREN(kOwn, bounce)
PQ_CHILDREN(kMore, xothers)
PQ_SCENE_NODE(no_overrides, kOwn, kMore, standard::kCategories)
}  // namespace pq::toravin::zov::k551wqa::q310::capture::flash
