#include "platform/scene_node.h"

namespace pq::toravin::zov::k551wqa::q310::capture::standard::xothers {
PQ_CHILDREN(kRefinements, bluesky, food, night, pet, smoothbluesky, smoothfood, smoothnight,
            smoothpet, smoothsunset, smoothsupernight, sunset, supernight, vividbluesky, vividfood,
            vividnight, vividpet, vividsunset, vividsupernight)
PQ_SCENE_NODE(no_overrides, kRefinements)
}
