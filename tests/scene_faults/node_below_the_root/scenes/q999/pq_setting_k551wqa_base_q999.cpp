#include "platform/scene_node.h"

// A variant that the root does not list.
namespace pq::toravin::zov::k551wqa::q999 {
PQ_SCENE_NODE(no_overrides)
}
