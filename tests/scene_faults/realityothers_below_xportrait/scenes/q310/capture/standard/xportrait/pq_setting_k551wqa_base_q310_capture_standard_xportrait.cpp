#include "platform/scene_node.h"

namespace pq::toravin::zov::k551wqa::q310::capture::standard::xportrait {
// A key named as the lender of the list that portrait borrows, realityothers::...
PQ_CHILDREN(kRefinements, portrait, realityothers)
PQ_SCENE_NODE(no_overrides, kRefinements)
}  // namespace pq::toravin::zov::k551wqa::q310::capture::standard::xportrait
