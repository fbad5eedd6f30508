#include "platform/scene_node.h"

namespace pq::toravin::zov::k551wqa::q310::capture::night {
// Passes a table that is gone once the call returns.
void update(chromatix_params* params, ::pq::ScenePath& path, std::string& scene,
            ::pq::ModuleFlags& flags) {
  inner_update(params, path, scene, flags, {}, ::pq::no_overrides);
}
}  // namespace pq::toravin::zov::k551wqa::q310::capture::night
