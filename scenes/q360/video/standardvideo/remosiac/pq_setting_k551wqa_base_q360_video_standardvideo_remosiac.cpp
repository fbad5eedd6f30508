/*
 * Decides no module and continues into the standard mode's styles.
 */
#include "platform/scene_node.h"
#include "scenes/q360/video/standardvideo/standard/styles.h"

namespace pq::toravin::zov::k551wqa::q360::video::standardvideo::remosiac {
PQ_SCENE_NODE(no_overrides, standard::kStyles)
}
