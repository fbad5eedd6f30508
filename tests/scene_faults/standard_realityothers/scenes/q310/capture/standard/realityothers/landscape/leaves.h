// The leaves below landscape, which the refinements of other nodes borrow.
#pragma once

#include "platform/scene_node.h"

namespace pq::toravin::zov::k551wqa::q310::capture::standard::realityothers::landscape {
PQ_CHILDREN(kLeaves, yuv)
PQ_CHILDREN(kYuvLeaf, yuv)
}  // namespace pq::toravin::zov::k551wqa::q310::capture::standard::realityothers::landscape
