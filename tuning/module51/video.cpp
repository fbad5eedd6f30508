// Module 51 for video.
#include "tuning/module51/layout.h"

namespace pq::tuning::module51 {

// Changes nothing, but decides the module.
void video(Override& o) { o.store(kStoredZero, 0); }

void standard_video_q360(Override& o) {
  o.set(kCount, kVideoRecordsInUse);
  const Selection records = fill_video_records(o, kRecords, {{3, 3}, {8, 10}});
  o.table(records, {{kKey, kVideoKeyLadder}});
  // clang-format off
  o.table(kRecords.pick({3, 9, 10}), {
    // Record                3   9  10
    {kFront[18],           { _,  _, 44}},  // +76
    {kFront[28],           { _,  _, 66}},  // +116
    {kFront[30],           { _,  _, 62}},  // +124
    {kFirst[kFiveD[2]],    {33, 86,  _}},  // +348
    {kFirst[kFiveD[3]],    {32,  _,  _}},  // +352
    {kFirst[kThirteen[6]], {98,  _,  _}},  // +384
    {kFirst[kThirteen[7]], {86,  _,  _}},  // +388
    {kFirst[kThirteen[8]], {74,  _,  _}},  // +392
  });
  // clang-format on
}

}  // namespace pq::tuning::module51
