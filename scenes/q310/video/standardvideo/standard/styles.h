// The two refinements of the standard mode that other video modes borrow.
#pragma once

#include "platform/scene_node.h"

namespace pq::toravin::zov::k551wqa::q310::video::standardvideo::standard {
PQ_CHILDREN(kStyles, smoothothers, vividothers)
}
