// What the files of map/ share. They hold the stretches of the image that no scene overrides, in
// image order: front.cpp, middle.cpp, grids.cpp, back.cpp. Each stretch has a namespace of its own.
// Where a stretch's values are nominal, so is its division into fields and tables.
#pragma once

#include <algorithm>
#include <functional>

#include "tools/catalog.h"

namespace pq::tuning::map {

// Gives a field of every record the values that `member` makes of the record's position in its
// table: 0 in the first record, 1 in the last.
inline void set_family(Base& b, const Records& records, const Place& field,
                       const std::function<Values(double)>& member, Line line = {}) {
  for (int r = 0; r < records.count; ++r) {
    b.set(records[r][field], member(1.0 * r / (records.count - 1)), line);
  }
}

// A curve from `first` to `last`, not rounded. A `bow` of 0 makes it straight; one of 1 doubles its
// slope at the start and leaves it flat at the end.
inline Values bowed(const Place& points, double first, double last, double bow) {
  return series(points.count, [&](int i) {
    const double t = 1.0 * i / (points.count - 1);
    return first + (last - first) * (t + bow * t * (1 - t));
  });
}

// A lens's fall-off with a flat middle: `centre` out to the share `flat` of the squared distance to
// the corners, then changing with the squared distance beyond it, to reach `corner` at the corners.
// Not rounded.
inline Values flat_topped(int rows, int columns, double centre, double corner, double flat) {
  Values values = radial(rows, columns, 0, 1);
  for (double& share : values) {
    share = centre + (corner - centre) * std::max(0.0, share - flat) / (1 - flat);
  }
  return values;
}

}  // namespace pq::tuning::map
