// A scene tree in which q310 lists a pipeline that has no node. CMakeLists.txt checks it.
#include "platform/scene_node.h"

namespace pq::toravin::zov::k551wqa {
PQ_CHILDREN(kVariants, q310)
PQ_SCENE_NODE(no_overrides, kVariants)
}  // namespace pq::toravin::zov::k551wqa
