#include <cstring>

#include "platform/scene_node.h"

namespace pq::toravin::zov::k551wqa::q310::capture::night {
// Writes into the image itself.
void update(chromatix_params* params, ::pq::ScenePath&, std::string&, ::pq::ModuleFlags&) {
  std::memset(params, 0, 64);
}
}  // namespace pq::toravin::zov::k551wqa::q310::capture::night
