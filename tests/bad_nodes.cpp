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
#endif
}

#if defined(UNREACHABLE_KEY)
PQ_CHILDREN(kModes, night_sky)
#elif defined(SHORT_KEY)
PQ_CHILDREN(kModes, hd)
#elif defined(LONG_KEY)
PQ_CHILDREN(kModes, airawhdrplitequardfaces)
#elif defined(KEY_TWICE_IN_A_LIST)
PQ_CHILDREN(kModes, flash, flash)
#endif

}  // namespace pq
