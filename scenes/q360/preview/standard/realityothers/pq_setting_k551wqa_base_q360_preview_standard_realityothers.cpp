/*
 * Decides no module; a token that matches none of the ten children ends the descent here.
 */
#include "platform/scene_node.h"

namespace pq::toravin::zov::k551wqa::q360::preview::standard::realityothers {
PQ_CHILDREN(kRefinements, colorcheck, landscape, moon, smoothflower, smoothgreenplant, smoothothers,
            text, vividflower, vividgreenplant, vividothers)
PQ_SCENE_NODE(no_overrides, kRefinements)
}
