/*
 * Puts a childless standard inside professional, where the name hides capture's standard.
 */
#include "platform/scene_node.h"

namespace pq::toravin::zov::k551wqa::q310::capture::professional::standard {
PQ_SCENE_NODE(no_overrides)
}
