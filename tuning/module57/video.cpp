// Module 57: the block of the standard video, which only q360 has.
#include "tuning/module57/layout.h"

namespace pq::tuning::module57 {

void standard_video_q360(Override& o) {
  o.set(kCount, kVideoRecordsInUse);
  const Selection records = fill_video_records(o, kRecords);
  o.table(records, {{kKey, kVideoKeyLadder},
                    {kLow, range_lows(kVideoKeyLadder)},
                    {kHigh, range_highs(kVideoKeyLadder)}});
}

}  // namespace pq::tuning::module57
