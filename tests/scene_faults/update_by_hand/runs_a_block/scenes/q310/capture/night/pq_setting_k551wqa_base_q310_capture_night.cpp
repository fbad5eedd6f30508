#include <cstring>

#include "platform/decide.h"
#include "platform/scene_node.h"

namespace pq::toravin::zov::k551wqa::q310::capture::night {
// Decides a module, as a node's overrides do, from an update written by hand.
static void macro(chromatix_params* params) { std::memset(params, 0, 64); }

void update(chromatix_params* params, ::pq::ScenePath&, std::string&, ::pq::ModuleFlags& flags) {
  decide(params, flags, Block<4>{macro});
}
}  // namespace pq::toravin::zov::k551wqa::q310::capture::night
