// Nodes that must not compile. CMakeLists.txt tries each and looks for its message.
#include "platform/decide.h"
#include "platform/scene_node.h"

namespace pq {

void impl_diff(chromatix_params* params, ModuleFlags& flags) {
#if defined(OUT_OF_ORDER)
  decide(params, flags, Block<54>{}, claim<67>);
#elif defined(DECIDED_TWICE)
  decide(params, flags, claim_range<3, 5>, Block<5>{});
#elif defined(UNUSED_MODULE)
  decide(params, flags, claim<18>);
#elif defined(FIRST_MODULE_LAST)
  decide(params, flags, Block<4>{}, claim<0>);
#elif defined(NEGATIVE_MODULE)
  decide(params, flags, claim<-1>, Block<4>{});
#endif
}

#if defined(KEYS)
PQ_CHILDREN(kModes, KEYS)
#endif

}  // namespace pq
