// Module 51 and the names by which the scenes know its blocks.
#include "tuning/module51/layout.h"

namespace pq::tuning::module51 {
namespace {

const Enter kEntry{Module{.number = 51,
                          .region = kRegion,
                          .base = base,
                          .blocks = {{"kCapture", capture},
                                     {"kPreview", preview},
                                     {"kMacroPreview", macro_preview},
                                     {"kVideo", video},
                                     {"kStandardVideoQ360", standard_video_q360}}}};

}  // namespace
}  // namespace pq::tuning::module51
