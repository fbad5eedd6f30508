#include "tuning/module57/layout.h"

namespace pq::tuning::module57 {

void set_couples(Writer& w, const Selection& records, const std::vector<Values>& couples) {
  for (const Span& record : records) {
    for (int row = 0; row < kRows.count; ++row) {
      w.set(record[kRows][row][kRow], couples[row / 2 % couples.size()]);
    }
  }
}

const Enter kEntry{Module{.number = 57,
                          .region = kRegion,
                          .base = base,
                          .blocks = {{"kCapture", capture},
                                     {"kHdr", hdr},
                                     {"kHdrFace", hdr_face},
                                     {"kMacroCapture", macro_capture},
                                     {"kPreview", preview},
                                     {"kMacroPreview", macro_preview},
                                     {"kThirdPartyPreview", third_party_preview},
                                     {"kStandardVideoQ360", standard_video_q360}}}};

}  // namespace pq::tuning::module57
