// The preview: the tuning that its modes share.
#include "generated/tuning_blocks.h"
#include "platform/scene_node.h"

namespace pq::toravin::zov::k551wqa::q360::preview {

// Writes one block, module 4's, and claims the other modules listed. A claim marks a module as
// decided without writing it, so it keeps its base bytes and no node above can change it. Deeper
// nodes decide first, and what they decided is skipped here. The order is fixed at compile time,
// with 67 between 53 and 54.
static void impl_diff(chromatix_params* params, ModuleFlags& flags) {
  decide(params,
         flags,
         claim<3>,
         tuning::module4::kPreview,
         claim<5,
               15,
               16,
               17,
               20,
               21,
               22,
               24,
               25,
               27,
               30,
               31,
               32,
               33,
               35,
               36,
               37,
               38,
               39,
               41,
               42,
               45,
               46,
               47,
               48,
               50,
               53,
               67,
               54,
               55,
               56,
               59,
               60,
               61,
               63,
               64>);
}

PQ_CHILDREN(kModes, aperture, flash, macroshot, panorama, portraitmode, professional, quad,
            scanmode, stagger2exp, staggerlong, standard, supernight, thirdparty, timelapse)
PQ_SCENE_NODE(impl_diff, kModes)

}
