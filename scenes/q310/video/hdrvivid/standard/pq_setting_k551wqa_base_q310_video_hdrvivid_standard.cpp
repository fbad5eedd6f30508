#include "platform/scene_node.h"

namespace pq::toravin::zov::k551wqa::q310::video::hdrvivid::standard {
PQ_CHILDREN(kRefinements, portrait, smooth4k, smoothothers, smoothportrait, smoothportrait4k,
            tripod, tripodportrait, video4k, videoportrait4k, vivid4k, vividothers, vividportrait,
            vividportrait4k)
PQ_SCENE_NODE(no_overrides, kRefinements)
}
