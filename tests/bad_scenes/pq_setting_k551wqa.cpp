// A scene tree that holds one fault of each kind that the scene check refuses, each marked where it
// stands. CMakeLists.txt names them.
#include "platform/scene_node.h"

namespace pq::toravin::zov::k551wqa {
PQ_CHILDREN(kVariants, q310)
PQ_SCENE_NODE(no_overrides, kVariants)
}  // namespace pq::toravin::zov::k551wqa
