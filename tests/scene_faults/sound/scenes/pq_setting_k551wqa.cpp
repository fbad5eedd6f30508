// A sound scene tree, small enough to build in a few seconds. Each of the folders beside it holds
// files that, laid over these, plant one fault; tests/CMakeLists.txt names them.
#include "platform/scene_node.h"

namespace pq::toravin::zov::k551wqa {
PQ_CHILDREN(kVariants, q310)
PQ_SCENE_NODE(no_overrides, kVariants)
}  // namespace pq::toravin::zov::k551wqa
