// The scene categories of standard preview, which most other modes borrow.
#pragma once

#include "platform/scene_node.h"

namespace pq::toravin::zov::k551wqa::q310::preview::standard {
PQ_CHILDREN(kCategories, realityothers, realityportrait, xothers, xportrait)
PQ_CHILDREN(kPortraitModeCategories, realityothers, xportrait)
}
