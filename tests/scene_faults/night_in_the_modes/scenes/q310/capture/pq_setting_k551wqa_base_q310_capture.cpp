/*
 * Declares night as a child of capture, along with flash and standard.
 */
#include "platform/scene_node.h"

namespace pq::toravin::zov::k551wqa::q310::capture {
PQ_CHILDREN(kModes, flash, night, standard)
PQ_SCENE_NODE(no_overrides, kModes)
}  // namespace pq::toravin::zov::k551wqa::q310::capture
