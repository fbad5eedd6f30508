// The root of the scene graph, where every walk starts.
#include "platform/scene_node.h"

namespace pq::toravin::zov::k551wqa {
PQ_CHILDREN(kVariants, q310, q360)
PQ_SCENE_NODE(no_overrides, kVariants)
}
