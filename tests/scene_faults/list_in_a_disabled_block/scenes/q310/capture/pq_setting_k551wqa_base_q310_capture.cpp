/*
 * Names night only in the skipped branch, so capture's children are flash and standard.
 */
#include "platform/scene_node.h"

namespace pq::toravin::zov::k551wqa::q310::capture {
#if 0
PQ_CHILDREN(kModes, flash, night, standard)
#else
PQ_CHILDREN(kModes, flash, standard)
#endif
PQ_SCENE_NODE(no_overrides, kModes)
}  // namespace pq::toravin::zov::k551wqa::q310::capture
