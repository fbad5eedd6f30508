// A shared list, read by the check as the nodes' own lists are: xportriat has no node.
#pragma once

#include "platform/scene_node.h"

namespace pq::toravin::zov::k551wqa::q310::capture::standard {
PQ_CHILDREN(kCategories, xothers, xportriat)
}
