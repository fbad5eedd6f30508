#include "platform/scene_node.h"

namespace pq::toravin::zov::k551wqa::q310::capture {
// Names that the node pattern neither declares in a node's namespace nor uses unqualified.
PQ_CHILDREN(kModes, children, flash, standard, std)
PQ_SCENE_NODE(no_overrides, kModes)
}  // namespace pq::toravin::zov::k551wqa::q310::capture
