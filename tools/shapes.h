// Named shapes for the curves and grids that hold nominal values. They use only the four exactly
// rounded operations, so every build machine gives the same image.
#pragma once

#include <functional>
#include <vector>

#include "tools/layout.h"
#include "tools/values.h"

namespace pq::tuning {

// To the nearest multiple of 10^-decimals, halves away from zero.
double rounded(double value, int decimals = 0);
Values rounded(Values values, int decimals = 0);

Values scaled(Values values, double factor);

// value(0) to value(count - 1).
Values series(int count, const std::function<double(int)>& value);

// value(row, column), row after row.
Values grid(int rows, int columns, const std::function<double(int, int)>& value);

// first, first + step, and so on.
Values steps(int count, double first, double step);

// A straight line from `first` to `last`, not rounded.
Values ramp(int count, double first, double last);

struct Anchor {
  int index;
  double value;
};

// A smooth curve through the anchors, from the first one's index to the last one's, not rounded.
// Between two anchors it only rises or only falls. There must be two anchors at least, in the
// order of their indices.
Values curve(const std::vector<Anchor>& anchors, Line line = {});

// A lens's fall-off: `centre` in the middle, changing with the square of the distance to `corner`.
// Not rounded.
Values radial(int rows, int columns, double centre, double corner);

}  // namespace pq::tuning
