/*
 * Makes std a childless node; inside capture, its name hides ::std.
 */
#include "platform/scene_node.h"

namespace pq::toravin::zov::k551wqa::q310::capture::std {
PQ_SCENE_NODE(no_overrides)
}
