#include "platform/scene_node.h"

namespace pq::toravin::zov::k551wqa::q310::capture::night {
// Written by hand in place of PQ_SCENE_NODE.
void update(chromatix_params*, ::pq::ScenePath&, std::string&, ::pq::ModuleFlags&) {}
}  // namespace pq::toravin::zov::k551wqa::q310::capture::night
