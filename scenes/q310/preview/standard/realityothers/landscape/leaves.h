// The leaf below landscape, which the professional mode borrows.
#pragma once

#include "platform/scene_node.h"

namespace pq::toravin::zov::k551wqa::q310::preview::standard::realityothers::landscape {
PQ_CHILDREN(kLeaves, yuv)
}
