#include "platform/scene_node.h"

namespace pq::toravin::zov::k551wqa::q310::capture::professional {
// A key named as the lender of the list that the refinements below borrow, standard::...
PQ_CHILDREN(kCategories, realityothers, standard)
PQ_SCENE_NODE(no_overrides, kCategories)
}  // namespace pq::toravin::zov::k551wqa::q310::capture::professional
