#include "platform/scene_node.h"
#include "scenes/q310/capture/standard/categories.h"

namespace pq::toravin::zov::k551wqa::q310::capture::night {
// Passes a table of its own, made from a list as PQ_SCENE_NODE makes one, but checked by nothing.
static const ::pq::ChildTable kCategories = ::pq::make_child_table({standard::kCategories});

void update(chromatix_params* params, ::pq::ScenePath& path, std::string& scene,
            ::pq::ModuleFlags& flags) {
  inner_update(params, path, scene, flags, kCategories, ::pq::no_overrides);
}
}  // namespace pq::toravin::zov::k551wqa::q310::capture::night
