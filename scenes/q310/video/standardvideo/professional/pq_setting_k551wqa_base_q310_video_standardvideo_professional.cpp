#include "platform/scene_node.h"
#include "scenes/q310/video/standardvideo/standard/styles.h"

namespace pq::toravin::zov::k551wqa::q310::video::standardvideo::professional {
PQ_SCENE_NODE(no_overrides, standard::kStyles)
}
