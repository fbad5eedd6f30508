// A node whose parent folder, extra, holds no node.
#include "platform/scene_node.h"

namespace pq::toravin::zov::k551wqa::q310::capture::extra::night {
PQ_SCENE_NODE(no_overrides)
}
