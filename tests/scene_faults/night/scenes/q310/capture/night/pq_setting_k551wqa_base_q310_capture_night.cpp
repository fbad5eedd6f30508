// A node that capture's list does not name.
#include "platform/scene_node.h"

namespace pq::toravin::zov::k551wqa::q310::capture::night {
PQ_SCENE_NODE(no_overrides)
}
