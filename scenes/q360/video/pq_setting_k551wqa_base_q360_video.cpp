/*
 * Decides no module; it only parts HDR Vivid from standard video.
 */
#include "platform/scene_node.h"

namespace pq::toravin::zov::k551wqa::q360::video {
PQ_CHILDREN(kFormats, hdrvivid, standardvideo)
PQ_SCENE_NODE(no_overrides, kFormats)
}
