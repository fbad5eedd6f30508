// Standard's categories, with realityothers, whose leaves other nodes borrow.
#pragma once

#include "platform/scene_node.h"

namespace pq::toravin::zov::k551wqa::q310::capture::standard {
PQ_CHILDREN(kCategories, realityothers, xothers)
}
