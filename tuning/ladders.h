// What the record tables of modules 19, 51, 52, 57, 62 and 65 share.
//
// Each table is a count and room for 32 records. The base image uses 19 of them; the spare records
// behind those repeat the last key.
#pragma once

#include <map>

#include "tools/catalog.h"

namespace pq::tuning {

constexpr int kTableCapacity = 32;
constexpr int kRecordsInUse = 19;

inline const Values kKeyLadder{50,   100,  150,  200,  300,  400,  500,  600,  700,  800,
                               1200, 1600, 2200, 2800, 3500, 5000, 6400, 8000, 12800};

// Makes the spare records copies of the last one in use, and returns them for amendment.
inline Selection fill_spare_records(Writer& w, const Records& records) {
  const Selection spare = records.range(kRecordsInUse, kTableCapacity - 1);
  w.start_from(spare, w.current(records[kRecordsInUse - 1]));
  return spare;
}

// The standard video of q360 shortens the tables to eleven records.
constexpr int kVideoRecordsInUse = 11;
inline const Values kVideoKeyLadder{50, 100, 200, 400, 600, 800, 1200, 1600, 2000, 2600, 3200};

// Makes each of them a copy of the base record nearest to its key, or of the one that `sources`
// names for it, and returns them for their new keys.
inline Selection fill_video_records(Override& o, const Records& records,
                                    const std::map<int, int>& sources = {}) {
  constexpr int kNearest[kVideoRecordsInUse]{0, 1, 3, 5, 7, 9, 10, 11, 12, 13, 14};
  for (int r = 0; r < kVideoRecordsInUse; ++r) {
    o.start_from(records[r], o.base(records[sources.contains(r) ? sources.at(r) : kNearest[r]]));
  }
  return records.range(0, kVideoRecordsInUse - 1);
}

// Modules 19 and 57 give each record a range, which reaches halfway to the neighbouring keys.
inline Values range_lows(const Values& keys) {
  return series(static_cast<int>(keys.size()),
                [&](int i) { return i == 0 ? keys.front() : (keys[i - 1] + keys[i]) / 2; });
}

inline Values range_highs(const Values& keys) {
  const int count = static_cast<int>(keys.size());
  return series(count,
                [&](int i) { return i == count - 1 ? keys.back() : (keys[i] + keys[i + 1]) / 2; });
}

}  // namespace pq::tuning
