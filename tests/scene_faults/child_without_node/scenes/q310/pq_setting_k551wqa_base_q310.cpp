#include "platform/scene_node.h"

namespace pq::toravin::zov::k551wqa::q310 {
// clang-format off
// Wrapped as a long list is: vidoe has no folder.
PQ_CHILDREN(kPipelines, capture,
            vidoe)
// clang-format on
PQ_SCENE_NODE(no_overrides, kPipelines)
}  // namespace pq::toravin::zov::k551wqa::q310
