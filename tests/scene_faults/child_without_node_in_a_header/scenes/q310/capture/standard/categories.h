// A shared list: xportriat has no folder.
#pragma once

#include "platform/scene_node.h"

namespace pq::toravin::zov::k551wqa::q310::capture::standard {
PQ_CHILDREN(kCategories, xothers, xportriat)
}
