#include "platform/scene_node.h"

namespace pq::toravin::zov::k551wqa::q360::capture::panorama {
PQ_SCENE_NODE(no_overrides)
}
