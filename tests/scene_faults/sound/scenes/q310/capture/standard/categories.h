// A list that standard lends to flash.
#pragma once

#include "platform/scene_node.h"

namespace pq::toravin::zov::k551wqa::q310::capture::standard {
PQ_CHILDREN(kCategories, xothers)
}
