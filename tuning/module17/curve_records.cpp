#include "tuning/module17/curve_records.h"

#include <algorithm>

namespace pq::tuning::module17 {
namespace {

// The ramp, then a tenth more in each of three rows, up to the full scale of 256.
std::vector<Values> raised_rows(const Values& straight) {
  std::vector<Values> rows;
  for (double factor : {1.0, 1.1, 1.2, 1.3}) {
    Values row = rounded(scaled(straight, factor));
    for (double& cell : row) cell = std::min(cell, 256.0);
    rows.push_back(row);
  }
  return rows;
}

}  // namespace

void set_mirrored_grid(Override& o, Span record, const std::vector<Values>& rows) {
  const int innermost = static_cast<int>(rows.size()) - 1;
  for (int row = 0; row < kGrid.count; ++row) {
    o.set(record[kGrid][row][kGridRow], rows[std::min({row, kGrid.count - 1 - row, innermost})]);
  }
}

void raise_first_record(Override& o) {
  o.set(kCurveRecords[0][kCurve], {0, 32, 96, 160, 192, 224, repeat(256, 9), 224, 0});
  set_mirrored_grid(o, kCurveRecords[0], raised_rows(low_ramp()));
}

void raised_records(Override& o) {
  o.set(kCurveRecords.all()[kSwitchPair], 0);
  o.set(kCurveRecords[0][kList], {104, 107, 110, 112, 115, 118, 121, 124, 126, 128, 130});
  raise_first_record(o);
  o.set(kCurveRecords[1][kCurve],
        {0, 118, 160, 192, 224, repeat(256, 5), 224, 192, 160, 128, 64, 32, 0});
  set_mirrored_grid(o, kCurveRecords[1], raised_rows(high_ramp()));
}

void late_pair_switches(Override& o) {
  o.set(kFrontSwitches, {0, 0, 1, 1});
  o.set(kBackSwitches, {0, 0});
  o.set(kCurveRecords.all()[kSwitchPair], 0);
  o.set(kCurveRecords[0][kLatePair], {1, 60});
}

}  // namespace pq::tuning::module17
