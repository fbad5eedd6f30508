// Capture for other applications.
#include "platform/scene_node.h"

namespace pq::toravin::zov::k551wqa::q310::capture::thirdparty {
PQ_SCENE_NODE(no_overrides)
}
