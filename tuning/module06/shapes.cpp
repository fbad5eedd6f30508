#include "tuning/module06/shapes.h"

#include <algorithm>

#include "tuning/module06/layout.h"

namespace pq::tuning::module6 {
namespace {

Values unrounded_cells(const Sheet& sheet, int rows) {
  const Values top = curve(sheet.top, sheet.line);
  const int columns = static_cast<int>(top.size());
  const Values bottom = ramp(columns, sheet.bottom_left, sheet.bottom_right);
  return grid(rows, columns, [&](int row, int column) {
    return top[column] + (bottom[column] - top[column]) * row / (rows - 1);
  });
}

}  // namespace

Values hill(Hill shape) {
  constexpr double kPlateau = 127, kUnclippedPeak = 160;
  return rounded(grid(kRows, kColumns, [&](double row, double column) {
    const double y = (row - shape.row) / shape.half_height;
    const double x = (column - shape.column) / shape.half_width;
    return std::clamp(kUnclippedPeak * (1 - y * y - x * x), 0.0, kPlateau);
  }));
}

Values cells(const Sheet& sheet, int rows) { return rounded(unrounded_cells(sheet, rows)); }

Values reciprocal_cells(Sheet sheet, int rows) {
  constexpr double kMillion = 1e6, kSaturated = 65535;
  for (Anchor& anchor : sheet.top) anchor.value = kMillion / anchor.value;
  Values values = unrounded_cells(sheet, rows);
  for (double& value : values) value = kMillion / std::max(value, kMillion / kSaturated);
  return rounded(values);
}

Values interleaved(const Values& firsts, const Values& seconds) {
  return grid(static_cast<int>(firsts.size()), 2,
              [&](int i, int component) { return component == 0 ? firsts[i] : seconds[i]; });
}

}  // namespace pq::tuning::module6
