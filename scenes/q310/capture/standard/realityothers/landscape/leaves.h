// The leaves below landscape. Every other refinement of standard capture borrows all of them, and
// those of the professional mode borrow yuv.
#pragma once

#include "platform/scene_node.h"

namespace pq::toravin::zov::k551wqa::q310::capture::standard::realityothers::landscape {
PQ_CHILDREN(kLeaves, airawhdrp, airawhdrpface, airawhdrplite, airawhdrpliteface, airawhdrplitequard,
            airawhdrplitequardface, airawhdrpquard, airawhdrpquardface, airawpsf, airawpsfface, yuv)
PQ_CHILDREN(kYuvLeaf, yuv)
}
