// Module 57: the block of the standard video, which only q360 has.
#include "tuning/module57/layout.h"

namespace pq::tuning::module57 {

void standard_video_q360(Override& o) {
  o.set(kCount, kVideoRecordsInUse);
  for (int r = 0; r < kVideoRecordsInUse; ++r) {
    o.start_from(kRecords[r], o.base(kRecords[kVideoSourceRecords[r]]));
  }
  o.table(kRecords.range(0, kVideoRecordsInUse - 1), {{kKey, kVideoKeyLadder},
                                                      {kLow, range_lows(kVideoKeyLadder)},
                                                      {kHigh, range_highs(kVideoKeyLadder)}});
}

}  // namespace pq::tuning::module57
