#include "platform/scene_node.h"

namespace pq::toravin::zov::k551wqa::q310::preview::standard::xportrait {
PQ_CHILDREN(kRefinements, groupportrait, portrait, smoothgroupportrait, smoothportrait,
            vividgroupportrait, vividportrait)
PQ_SCENE_NODE(no_overrides, kRefinements)
}
